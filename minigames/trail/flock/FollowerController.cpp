#include "minigames/trail/flock/FollowerController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"
#include "minigames/trail/flock/HopPose.h"
#include "minigames/trail/services/SoundManager.h"

namespace Brooktail {

void FollowerController::VisitFields(eng::FieldVisitor& f) {
    f("jumpStepTime", jumpStepTime);
    f("envManager", envManager);
    f("isMoving", isMoving);
    f("alive", alive);
}

void FollowerController::SetPosition(Cell position) {
    crrPosition = position;
    transform().localPosition(EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(position));
}

void FollowerController::JumpToPosition(Cell position) {
    if (position == crrPosition) return;
    isMoving = true;
    StartCoroutine(CRJump(position));
}

eng::Co FollowerController::CRJump(Cell target) {
    SoundManager::Play("jump");
    eng::Vector3 start = transform().localPosition();
    eng::Vector3 end = EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(target);
    eng::Vector3 travel = end - start;
    if (travel.sqrMagnitude() > 0) transform().localRotation(eng::Quaternion::LookRotation(travel));
    float t = 0;
    while (t < jumpStepTime) {
        float k = std::min(1.0f, t / jumpStepTime);
        transform().localPosition(start + travel * k);
        HopPose::Apply(transform(), k);
        co_await eng::Wait::NextFrame();
        t += eng::Time::deltaTime();
    }
    crrPosition = target;
    transform().localPosition(end);
    HopPose::Apply(transform(), 1);
    isMoving = false;
}

void FollowerController::ActiveOutOfPathAnimation() {
    alive = false;
    StopAllCoroutines();
    isMoving = false;
    SoundManager::Play("zippy");
    StartCoroutine(CRFall());
    eng::Object::Destroy(&gameObject(), 0.5f);
}

// The death pose: the animal tips over on its side and sinks.
eng::Co FollowerController::CRFall() {
    eng::Quaternion upright = transform().localRotation();
    eng::Vector3 start = transform().localPosition();
    float t = 0;
    while (t < 0.5f) {
        float k = std::min(1.0f, t / 0.3f);
        transform().localRotation(upright * eng::Quaternion::Euler({0, 0, 90 * k}));
        transform().localPosition(start + eng::Vector3{0, -0.3f * std::min(1.0f, t / 0.5f), 0});
        co_await eng::Wait::NextFrame();
        t += eng::Time::deltaTime();
    }
}

}  // namespace Brooktail
