#include "minigames/hopsy/player/PlayerController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/platforms/ItemController.h"
#include "minigames/hopsy/platforms/PlatformCenterController.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/services/StoredKeys.h"

namespace Tidewell {

void PlayerController::VisitFields(eng::FieldVisitor& f) {
    f("thresholdSpeed", thresholdSpeed);
    f("swipeSmoothTime", swipeSmoothTime);
    f("fallDownVelocity", fallDownVelocity);
    f("meshTrans", meshTrans);
    f("meshRenderer", meshRenderer);
    f("meshFilter", meshFilter);
    f("platformLayer", platformLayer);
    f("centerPlatformLayer", centerPlatformLayer);
    f("coinLayer", coinLayer);
    // The ball's state, for the inspector.
    f("playerState", playerState);
    f("TargetY", m_targetY);
    f("bounceIndex", bounceIndex);
    f("isHitCenter", isHitCenter);
}

void PlayerController::ResetStatics() {
    Instance = nullptr;
    PlayerStateChanged.Clear();
    PlayerStateChanged.Subscribe([](Tidewell::PlayerState) {});  // raising never meets an empty list
}

// ---- Lifecycle.

void PlayerController::Awake() {
    eng::InstanceSlot::TakeOver(Instance, this);
}

void PlayerController::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

void PlayerController::OnEnable() {
    WhileEnabled(IngameManager::GameStateChanged.Connect([this](IngameState state) { OnGameStateChanged(state); }));
    if (!m_prepared) Prepare();
}

void PlayerController::Prepare() {
    m_prepared = true;
    PlayerState(Tidewell::PlayerState::Player_Prepare);
    WearSelectedCharacter();
}

void PlayerController::WearSelectedCharacter() {
    if (!meshFilter || !meshRenderer || !ServicesManager::Instance) return;
    CharacterContainer* container = ServicesManager::Instance->CharacterContainer();
    if (CharacterInforController* selected = container ? container->SelectedCharacter() : nullptr)
        selected->Dress(*meshFilter, *meshRenderer);
}

void PlayerController::OnGameStateChanged(IngameState state) {
    if (state == IngameState::Ingame_Playing)
        PlayerLiving();
    else if (state == IngameState::Ingame_CompletedLevel)
        PlayerCompletedLevel();
}

void PlayerController::PlayerState(Tidewell::PlayerState state) {
    if (state == playerState) return;
    // Set before raising, so that subscribers who read the state see the new one.
    playerState = state;
    PlayerStateChanged.Raise(state);
}

// ---- States.

void PlayerController::PlayerLiving() {
    PlayerState(Tidewell::PlayerState::Player_Living);
    IngameManager* game = IngameManager::Instance.get();
    // A revived ball restarts at x 0, untilted, at the height of its last landing. Otherwise the
    // present height becomes m_targetY, which CameraController::Start reads if the jump has
    // already begun.
    if (game && game->IsRevived()) {
        transform().position(eng::Vector3(0, m_targetY, 0));
        if (meshTrans) meshTrans->localRotation(eng::Quaternion::identity());
    } else {
        m_targetY = transform().position().y;
    }
    StartJump((game ? game->GetHigherPlatformPoint() : m_targetY) + 2.0f);
}

void PlayerController::PlayerDied() {
    PlayerState(Tidewell::PlayerState::Player_Died);
    ServicesManager::PlaySound(&SoundManager::levelFailed);
    ServicesManager::CreateScreenshot();
}

void PlayerController::PlayerCompletedLevel() {
    PlayerState(Tidewell::PlayerState::Player_CompletedLevel);
    ServicesManager::PlaySound(&SoundManager::completedLevel);
    ServicesManager::CreateScreenshot();
}

// ---- Swipe.

float PlayerController::PointerWorldX(const eng::Vector2& screen) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return screen.x;
    return camera->ScreenToWorldPoint(eng::Vector3(screen.x, screen.y, kPointerDepth)).x;
}

void PlayerController::Update() {
    m_pointer.Sample();
    if (playerState == Tidewell::PlayerState::Player_Living) Swipe();
}

// The step is the difference of the two positions' sizes, not the size of their difference:
// a swipe across the middle of the view moves the ball less than one on either side.
void PlayerController::Swipe() {
    if (m_pointer.PressedThisFrame()) {
        // The press only sets the reference, so the distance from an earlier touch does not move
        // the ball.
        firstX = PointerWorldX(m_pointer.ScreenPosition());
        return;
    }
    if (!m_pointer.Held()) return;
    float a = PointerWorldX(m_pointer.ScreenPosition());
    // From -1 to 1.5 the sizes differ by 0.5, so a swipe 2.5 long counts as 0.5. The direction
    // comes from comparing a with firstX.
    float step = std::fabs(std::fabs(a) - std::fabs(firstX)) * thresholdSpeed * eng::Time::deltaTime();
    eng::Vector3 position = transform().position();
    eng::Vector3 target = position + eng::Vector3(a > firstX ? step : -step, 0, 0);
    transform().position(eng::Vector3::SmoothDamp(position, target, velocity, swipeSmoothTime, eng::Time::deltaTime()));
    firstX = a;
}

// ---- Bounce.

// Called from the end of a fall (or with none running): the jump and the fall alternate.
void PlayerController::StartJump(float endY) { StartCoroutine(CRJump(endY)); }

eng::Co PlayerController::CRJump(float endY) {
    isHitCenter = false;
    float t = 0;
    float startY = transform().position().y;
    eng::Quaternion startTilt = meshTrans ? meshTrans->localRotation() : eng::Quaternion::identity();
    eng::Quaternion endTilt = eng::Quaternion::Euler(kJumpTilt, 0, 0);
    while (t < kJumpTime) {
        t += eng::Time::deltaTime();
        // Rises fast, then slows: halfway through, u is -0.5 and f is 0.875, so a jump from 0 to 4
        // is already at 3.5. The clamp keeps the last frame, where t passes kJumpTime, at endY.
        float u = t / kJumpTime - 1.0f;
        float f = eng::Mathf::Clamp01(u * u * u + 1.0f);
        eng::Vector3 position = transform().position();
        position.y = startY + f * (endY - startY);
        transform().position(position);
        if (meshTrans) meshTrans->localRotation(eng::Quaternion::Slerp(startTilt, endTilt, f));
        co_await eng::Wait::NextFrame();
    }
    // The fall starts from rest; without this it would begin with the speed left from the previous
    // fall.
    currentJumpVelocity = 0;
    StartCoroutine(CRFall());
}

eng::Co PlayerController::CRFall() {
    // Serves both as the acceleration and as the speed limit. It must be negative, since Land is
    // tried only while the velocity is below 0.
    const float g = fallDownVelocity;
    for (bool first = true;; first = false) {
        // The first pass skips the death test, so even a ball that is already low gets one fall
        // step and one landing test.
        if (!first) {
            eng::Camera* camera = eng::Camera::main();
            if (camera && camera->WorldToViewportPoint(transform().position()).y <= kDeathViewportY) {
                PlayerDied();
                if (IngameManager::Instance) IngameManager::Instance->HandlePlayerDied();
                co_return;
            }
        }
        float dt = eng::Time::deltaTime();
        float v = currentJumpVelocity;
        transform().position(transform().position() + eng::Vector3(0, v * dt + g * dt * dt * 0.5f, 0));
        // With g -10 and frames of 0.02 s, v goes 0, -0.2, -0.4 and so on; once below -10 it is
        // set back to -10.
        currentJumpVelocity = v < g ? g : v + g * dt;
        if (meshTrans) {
            eng::Vector3 angles = meshTrans->localEulerAngles();
            angles.x -= kTumbleSpeed * dt;
            meshTrans->localEulerAngles(angles);
        }
        if (currentJumpVelocity < 0 && Land()) co_return;
        co_await eng::Wait::NextFrame();
    }
}

float PlayerController::OverlapRadius() const { return meshRenderer ? meshRenderer->bounds().extents.x : 0.25f; }

// Tests coins, then centres, then platforms, and uses the first hit of each. Only a platform ends
// the fall, so a coin or centre touched on an earlier step still counts. When it returns true the
// next jump has been started, and CRFall must end.
bool PlayerController::Land() {
    eng::Vector3 centre = transform().position();
    float radius = OverlapRadius();
    auto coins = eng::Physics::OverlapSphere(centre, radius, coinLayer);
    if (!coins.empty())
        if (auto* coin = coins.front()->GetComponent<ItemController>()) coin->HandleCollidePlayer();
    auto centres = eng::Physics::OverlapSphere(centre, radius, centerPlatformLayer);
    SoundManager* sound = ServicesManager::Instance ? ServicesManager::Instance->SoundManager() : nullptr;
    if (!centres.empty()) {
        // Kept in a member because the centre may be touched some steps before the platform;
        // CRJump clears it for the next fall.
        isHitCenter = true;
        if (auto* hit = centres.front()->GetComponent<PlatformCenterController>()) hit->HandleCollidePlayer();
        if (sound && !sound->bounces.empty()) {
            sound->PlayOneSound(sound->bounces[static_cast<size_t>(bounceIndex)]);
            // Centre hits in a row climb through the sounds and stay on the last: with 4 sounds,
            // they play 0, 1, 2, 3, 3.
            bounceIndex = std::min(bounceIndex + 1, static_cast<int>(sound->bounces.size()) - 1);
        }
    }
    auto platforms = eng::Physics::OverlapSphere(centre, radius, platformLayer);
    if (platforms.empty()) return false;
    if (!isHitCenter) {
        bounceIndex = 0;
        if (sound && !sound->bounces.empty()) sound->PlayOneSound(sound->bounces[0]);
    }
    m_targetY = platforms.front()->transform().position().y;
    IngameManager* game = IngameManager::Instance.get();
    // Holds for the top platform, which has no higher one to aim at, and when there is no game:
    // landing at 6 gives 11.
    float nextY = m_targetY + 5.0f;
    if (game && game->IsHighestPoint(m_targetY)) {
        // The ball goes on bouncing on the top platform, so the state check keeps later landings
        // from completing the level again.
        if (playerState == Tidewell::PlayerState::Player_Living) game->CompletedLevel();
    } else if (game) {
        nextY = game->GetHigherPlatformPoint() + 2.0f;
    }
    if (game) game->BounceTheClosestPlatform();
    StartJump(nextY);
    return true;
}

}  // namespace Tidewell
