#include "minigames/trail/services/CoinController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/services/CoinManager.h"
#include "minigames/trail/services/SoundManager.h"

namespace Brooktail {

void CoinController::Start() { StartCoroutine(CRBounce()); }

void CoinController::Update() { transform().Rotate(eng::Vector3{0, 2, 0}, eng::Transform::Space::World); }

eng::Co CoinController::CRBounce() {
    auto move = [this](float rise, float seconds) -> eng::Co {
        eng::Vector3 from = transform().localPosition();
        float t = 0;
        while (t < seconds && !stop) {
            co_await eng::Wait::NextFrame();
            t += eng::Time::deltaTime();
            transform().localPosition(from + eng::Vector3{0, rise * std::min(1.0f, t / seconds), 0});
        }
    };
    while (!stop) {
        co_await move(0.5f, 0.5f);
        if (stop) break;
        co_await move(-0.5f, 0.5f);
    }
}

void CoinController::OnTriggerEnter(eng::Collider& other) { TryCollect(other.gameObject()); }

bool CoinController::TryCollect(const eng::GameObject& other) {
    if (collected || !other.CompareTag("Follower")) return false;
    collected = true;
    if (CoinManager::Instance) CoinManager::Instance->AddCoins(1);
    SoundManager::Play("coin");
    StartCoroutine(CRFlyUp(true));
    return true;
}

void CoinController::GoUp() {
    if (collected) return;
    collected = true;
    StartCoroutine(CRFlyUp(false));
}

eng::Co CoinController::CRFlyUp(bool) {
    stop = true;
    eng::Vector3 from = transform().localPosition();
    float t = 0;
    while (t < 0.5f) {
        co_await eng::Wait::NextFrame();
        t += eng::Time::deltaTime();
        transform().localPosition(from + eng::Vector3{0, 10 * std::min(1.0f, t / 0.5f), 0});
    }
    transform().position(eng::Vector3::zero());
    if (CoinManager::Instance) transform().SetParent(&CoinManager::Instance->transform());
    gameObject().SetActive(false);
}

}  // namespace Brooktail
