#include "game/tasks/AddForce2.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/tasks/CatTaskSupport.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

void AddForce2::VisitFields(eng::FieldVisitor& f) {
    f("targetGameObject", targetGameObject);
    f("force", force);
    f("forceMode", forceMode);
    f("HitTime", HitTime);
    f("BeforTime", BeforTime);
}

void AddForce2::OnAwake() {
    if (!PlayerControl) PlayerControl = GetComponent<PlayerAniController>();
    if (!SoundControl) SoundControl = GetComponent<PlayerSoundControl>();
}

void AddForce2::OnStart() {
    if (targetGameObject.Value() || !PlayerControl || !PlayerControl->Ball) return;
    targetGameObject = PlayerControl->Ball;
    rigidbody = PlayerControl->Ball->GetComponent<eng::Rigidbody>();
    const eng::Vector3 to = PlayerControl->Ball->transform().position() - transform().position();
    force = to.magnitude() < 0.00001f ? eng::Vector3{} : to.normalized() * 10.0f;
}

TaskStatus AddForce2::OnUpdate() {
    if (!rigidbody) {
        eng::Log::Warning("Rigidbody is null");
        return TaskStatus::Failure;
    }
    if (eng::Vector3::Distance(rigidbody->transform().position(), transform().position()) > kReach) return TaskStatus::Failure;
    const float now = eng::Time::time();
    if (m_kicked && now - BeforTime < HitTime) return TaskStatus::Failure;
    BeforTime = now;
    m_kicked = true;
    RequestRepeatState(gameObject(), RepeatStates::PlayAction);
    if (SoundControl) SoundControl->BounceSound();
    rigidbody->AddForce(transform().forward() * kKick, forceMode);
    return TaskStatus::Success;
}

void AddForce2::OnReset() {
    targetGameObject = eng::Ref<eng::GameObject>();
    force = eng::Vector3{};
    forceMode = eng::ForceMode::Force;
}

}  // namespace cat::tasks
