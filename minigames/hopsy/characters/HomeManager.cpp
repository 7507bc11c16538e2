#include "minigames/hopsy/characters/HomeManager.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

void HomeManager::VisitFields(eng::FieldVisitor& f) {
    f("characterTrans", characterTrans);
    f("characterMeshFilter", characterMeshFilter);
    f("characterMeshRenderer", characterMeshRenderer);
    f("fallDownVelocity", fallDownVelocity);
    f("currentJumpVelocity", currentJumpVelocity);
}

void HomeManager::Start() {
    eng::Application::targetFrameRate(60);
    ViewManager::SceneDone(kSceneName);
    WearSelectedCharacter();
    if (characterTrans) StartCoroutine(CRBounce());
    // The board hears the saved level each time the home screen opens with a name chosen.
    LeaderboardManager* board = ServicesManager::Instance ? ServicesManager::Instance->LeaderboardManager() : nullptr;
    if (board && LeaderboardManager::IsSetUsername()) board->SetPlayerLeaderboardData();
}

// The stored index is clamped into the list, as the character scene does.
void HomeManager::WearSelectedCharacter() {
    CharacterContainer* container = ServicesManager::Instance ? ServicesManager::Instance->CharacterContainer() : nullptr;
    CharacterInforController* selected = container ? container->SelectedCharacter() : nullptr;
    if (selected && characterMeshFilter && characterMeshRenderer) selected->Dress(*characterMeshFilter, *characterMeshRenderer);
}

eng::Co HomeManager::CRBounce() {
    for (;;) {
        co_await CRJump();
        co_await CRFall();
    }
}

eng::Co HomeManager::CRJump() {
    eng::Transform& figure = *characterTrans;
    float t = 0;
    float startY = figure.position().y;
    eng::Quaternion startTilt = figure.localRotation();
    eng::Quaternion endTilt = eng::Quaternion::Euler(kJumpTilt, 0, 0);
    while (t < kJumpTime) {
        t += eng::Time::deltaTime();
        float u = t / kJumpTime - 1.0f;
        float f = eng::Mathf::Clamp01(u * u * u + 1.0f);
        eng::Vector3 position = figure.position();
        position.y = startY + f * (kJumpHeight - startY);
        figure.position(position);
        figure.localRotation(eng::Quaternion::Slerp(startTilt, endTilt, f));
        co_await eng::Wait::NextFrame();
    }
    currentJumpVelocity = 0;
}

// Ends when the falling figure touches anything.
eng::Co HomeManager::CRFall() {
    eng::Transform& figure = *characterTrans;
    const float g = fallDownVelocity;
    for (;;) {
        float dt = eng::Time::deltaTime();
        float v = currentJumpVelocity;
        figure.position(figure.position() + eng::Vector3(0, v * dt + g * dt * dt * 0.5f, 0));
        currentJumpVelocity = v < g ? g : v + g * dt;
        eng::Vector3 angles = figure.localEulerAngles();
        angles.x -= kTumbleSpeed * dt;
        figure.localEulerAngles(angles);
        if (currentJumpVelocity < 0 && characterMeshRenderer) {
            float radius = characterMeshRenderer->bounds().extents.x;
            if (!eng::Physics::OverlapSphere(figure.position(), radius, ~0).empty()) co_return;
        }
        co_await eng::Wait::NextFrame();
    }
}

}  // namespace Tidewell
