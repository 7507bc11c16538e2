#include "minigames/trail/session/CameraController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/services/CharacterManager.h"
#include "minigames/trail/session/GameManager.h"

namespace Brooktail {

void CameraController::VisitFields(eng::FieldVisitor& f) {
    f("shakeDuration", shakeDuration);
    f("shakeAmount", shakeAmount);
    f("decreaseFactor", decreaseFactor);
}

void CameraController::OnEnable() {
    WhileEnabled(CharacterManager::CurrentCharacterChanged.Connect([this](int) { StartCoroutine(CRTakePlayer()); }));
}

void CameraController::Start() { StartCoroutine(CRTakePlayer()); }

eng::Co CameraController::CRTakePlayer() {
    co_await eng::Wait::Seconds(0.05f);
    // Looked up again on each run; without a player the coroutine ends here and Update leaves the
    // camera where it is.
    player = GameManager::Instance ? GameManager::Instance->playerController : nullptr;
    if (!player) co_return;
    originalDistance = transform().position() - player->transform().position();
    originalPos = transform().position();
}

void CameraController::Update() {
    if (!player || !GameManager::Instance || GameManager::Instance->State() != GameState::Playing) return;
    // Only z follows. A camera at z -10 with the player at 0 has the offset -10, so a player at z
    // 5 gives the target z -5.
    eng::Vector3 target{originalPos.x, originalPos.y, player->transform().position().z + originalDistance.z};
    originalPos = eng::Vector3::SmoothDamp(transform().position(), target, velocity, 3.0f, eng::Mathf::Infinity,
                                           eng::Time::deltaTime());
    transform().position(originalPos);
}

// A uniform point inside the unit sphere: cube points are drawn until one falls inside.
eng::Vector3 CameraController::InsideUnitSphere() {
    // The sphere fills about 52 percent of the cube, so about two draws are needed on average.
    for (;;) {
        eng::Vector3 p{eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1) return p;
    }
}

void CameraController::ShakeCamera() {
    originalPos = transform().position();
    currentShakeDuration = shakeDuration;
    StartCoroutine(CRShake());
}

eng::Co CameraController::CRShake() {
    while (currentShakeDuration > 0) {
        transform().position(originalPos + InsideUnitSphere() * shakeAmount);
        // The duration is not in plain seconds: 0.1 reduced by 0.3 per second lasts about 0.33 s.
        // The factor must be above zero, or the loop never ends.
        currentShakeDuration -= eng::Time::deltaTime() * decreaseFactor;
        co_await eng::Wait::NextFrame();
    }
    // Removes the last random offset.
    transform().position(originalPos);
}

}  // namespace Brooktail
