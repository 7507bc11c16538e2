/*
 * Hands out platforms and coins for reuse, with an object's own active flag as the only mark of
 * whether it is free. A request reserves nothing: the caller has to activate what it gets before
 * asking again, or it may get the same object twice. An object is given back simply by making it
 * inactive, as the DisableObject methods do.
 */
#include "minigames/hopsy/platforms/PoolManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/InstanceSlot.h"

namespace Tidewell {

void PoolManager::VisitFields(eng::FieldVisitor& f) {
    f("coinControlPrefab", coinControlPrefab);
    f("listPlatformSelectionData", listPlatformSelectionData);
}

void PoolManager::Awake() {
    eng::InstanceSlot::TakeOver(Instance, this);
}

void PoolManager::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

namespace {

// Gives null when the copy lacks the component. Otherwise the copy is switched off, so that it
// counts as free, just like a reused instance.
template <class T>
T* CopyInactive(const T& original) {
    T* copy = eng::Instantiate(original.gameObject(), eng::Vector3::zero(), eng::Quaternion::identity())
                  ->template GetComponent<T>();
    if (copy) copy->gameObject().SetActive(false);
    return copy;
}

}  // namespace

ItemController* PoolManager::GetCoinControl() {
    for (auto& coin : listCoinControl)
        if (coin && !coin->gameObject().activeSelf()) return coin.get();
    // Matters only when no free coin is left; until then requests are met without the prefab.
    if (!coinControlPrefab) return nullptr;
    ItemController* coin = CopyInactive(*coinControlPrefab);
    if (coin) listCoinControl.emplace_back(coin);
    return coin;
}

PlatformController* PoolManager::TemplateOf(PlatformType type, PlatformSize size) const {
    for (const PlatformSelectionData& entry : listPlatformSelectionData) {
        if (entry.platformType != type) continue;
        for (const auto& candidate : entry.ListPlatformControl())
            if (candidate && candidate->PlatformSize() == size) return candidate.get();
        return nullptr;  // only the first entry of a shape is looked at
    }
    return nullptr;
}

PlatformController* PoolManager::GetPlatformControl(PlatformType type, PlatformSize size) {
    // Shape and size must both match, because a reused instance is handed out as it is.
    for (auto& platform : listPlatformControl)
        if (platform && !platform->gameObject().activeSelf() && platform->PlatformType() == type &&
            platform->PlatformSize() == size)
            return platform.get();
    PlatformController* original = TemplateOf(type, size);
    if (!original) {
        eng::Log::Warning("PoolManager: no platform template of shape " + std::to_string(static_cast<int>(type)) +
                          " and size " + std::to_string(static_cast<int>(size)));
        return nullptr;
    }
    PlatformController* platform = CopyInactive(*original);
    // Listed so that later requests can find it once it is inactive again.
    if (platform) listPlatformControl.emplace_back(platform);
    return platform;
}

}  // namespace Tidewell
