#include "game/toys/MoveBall.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "game/character/CatRepeat.h"

namespace cat {

void MoveBall::VisitFields(eng::FieldVisitor& f) {
    f("BallRigid", BallRigid);
    f("playerAni", playerAni);
    f("SoundControl", SoundControl);
    f("WallHits", WallHits);
}

void MoveBall::Start() {
    if (!BallRigid) BallRigid = GetComponent<eng::Rigidbody>();
    playerAni = eng::FindObjectOfType<PlayerAniController>();
    SoundControl = eng::FindObjectOfType<PlayerSoundControl>();
}

void MoveBall::FixedUpdate() {
    if (BallRigid) m_speedBeforeStep = BallRigid->velocity().magnitude();
}

void MoveBall::OnCollisionEnter(eng::Collision& collision) {
    if (!BallRigid || BallRigid->isKinematic || !collision.collider) return;
    if (std::max(m_speedBeforeStep, BallRigid->velocity().magnitude()) <= kHardHit) return;
    if (collision.collider->gameObject().name().find("Wall") == std::string::npos || !SoundControl) return;
    ++WallHits;
    if (playerAni)
        if (auto* repeat = dynamic_cast<CatRepeat*>(playerAni->repeatSet.get())) repeat->RequestPlayAction();
    SoundControl->BounceSound();
}

}  // namespace cat
