#pragma once
// The ball the cat bats about: when it strikes something whose name holds "Wall" at more than
// 8 m/s, the cat is busy for a moment (its voice repeat waits) and says so with its bounce sound.
// A kinematic ball (held or parked) strikes nothing. The speed is the one it came with (noted
// before each physics step), not what is left after the bounce.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "game/character/PlayerAniController.h"
#include "game/character/PlayerSoundControl.h"

namespace cat {

class MoveBall : public eng::Behaviour {
    PAW_COMPONENT(MoveBall)
    static constexpr float kHardHit = 8;

    eng::Ref<eng::Rigidbody> BallRigid;
    eng::Ref<PlayerAniController> playerAni;   // found in the scene at start
    eng::Ref<PlayerSoundControl> SoundControl;  // found in the scene at start
    int32_t WallHits = 0;  // hard hits on a wall since the scene started (the inspector shows it)

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(eng::Collision& collision) override;

private:
    float m_speedBeforeStep = 0;
};

}  // namespace cat
