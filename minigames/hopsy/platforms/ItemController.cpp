/*
 * Turns a coin every frame at a speed drawn on its first enable, and handles its pickup: the coin
 * is counted, a sound and an effect are played, then it is taken out of play. The count and the
 * effect are skipped when their managers are missing.
 */
#include "minigames/hopsy/platforms/ItemController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/effects/EffectManager.h"
#include "minigames/hopsy/services/ServicesManager.h"

namespace Tidewell {

void ItemController::VisitFields(eng::FieldVisitor& f) {
    f("minRotatingSpeed", minRotatingSpeed);
    f("maxRotatingSpeed", maxRotatingSpeed);
    f("meshRender", meshRender);
}

void ItemController::OnEnable() {
    if (m_speedDrawn) return;
    rotatingSpeed = eng::Random::Range(minRotatingSpeed, maxRotatingSpeed);
    m_speedDrawn = true;
}

void ItemController::Update() {
    transform().eulerAngles(transform().eulerAngles() + eng::Vector3::up() * rotatingSpeed * eng::Time::deltaTime());
}

void ItemController::HandleCollidePlayer() {
    if (auto* services = ServicesManager::Instance.get()) {
        if (services->CoinManager()) services->CoinManager()->AddCollectedCoins(1);
    }
    ServicesManager::PlaySound(&SoundManager::collectCoin);
    if (EffectManager::Instance) {
        float halfHeight = meshRender ? meshRender->bounds().extents.y : 0.0f;
        EffectManager::Instance->PlayCollectCoinEffect(transform().position() + eng::Vector3::up() * halfHeight);
    }
    DisableObject();
}

// Detaches first, so that the old platform, when it is retired, no longer finds this coin among
// its children.
void ItemController::DisableObject() {
    transform().SetParent(nullptr);
    gameObject().SetActive(false);
}

}  // namespace Tidewell
