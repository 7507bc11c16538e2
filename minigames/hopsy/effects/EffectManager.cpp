/*
 * Plays short effects from pools that grow on demand, where an inactive object counts as free.
 * Both particle kinds share PlayParticles, and the manager switches them off again through
 * CRRetire after a fixed time. Rings take the same search-or-copy path but end their own run in
 * SpriteFader, so no timer is started for them here.
 */
#include "minigames/hopsy/effects/EffectManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/InstanceSlot.h"
#include "engine/scene/Transform.h"

namespace Tidewell {

void EffectManager::VisitFields(eng::FieldVisitor& f) {
    f("colorSplashEffectPrefab", colorSplashEffectPrefab);
    f("collectCoinEffectPrefab", collectCoinEffectPrefab);
    f("circleFadeEffectPrefab", circleFadeEffectPrefab);
}

void EffectManager::Awake() {
    eng::InstanceSlot::TakeOver(Instance, this);
}

void EffectManager::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

void EffectManager::PlayColorSplashEffect(const eng::Vector3& position) {
    PlayParticles(listColorSplashEffect, colorSplashEffectPrefab, position);
}

void EffectManager::PlayCollectCoinEffect(const eng::Vector3& position) {
    PlayParticles(listCollectCoinEffect, collectCoinEffectPrefab, position);
}

void EffectManager::PlayParticles(std::vector<eng::Ref<eng::ParticleSystem>>& pool,
                                  const eng::Ref<eng::ParticleSystem>& prefab, const eng::Vector3& position) {
    eng::ParticleSystem* effect = nullptr;
    // References that have become empty are skipped, and active effects are left to finish; a pool
    // therefore grows only when no existing instance is free.
    for (auto& candidate : pool)
        if (candidate && !candidate->gameObject().activeSelf()) {
            effect = candidate.get();
            break;
        }
    if (!effect) {
        if (!prefab) return;
        effect = eng::Instantiate(*prefab);
        if (!effect) return;
        pool.emplace_back(effect);
    }
    effect->transform().position(position);
    effect->transform().rotation(eng::Quaternion::identity());
    effect->gameObject().SetActive(true);
    effect->Play();
    // The timer runs on the manager and not on the effect. An effect is picked again only once
    // inactive, so normally its previous timer has already ended.
    StartCoroutine(CRRetire(eng::Ref<eng::ParticleSystem>(effect)));
}

eng::Co EffectManager::CRRetire(eng::Ref<eng::ParticleSystem> effect) {
    co_await eng::Wait::Seconds(kEffectTime);
    // The effect may have been destroyed during the wait, hence the second check.
    if (effect) effect->gameObject().SetActive(false);
}

void EffectManager::PlayCircleFadeEffect(const eng::Vector3& position, eng::Transform* parent) {
    SpriteFader* ring = nullptr;
    for (auto& candidate : listCircleFade)
        if (candidate && !candidate->gameObject().activeSelf()) {
            ring = candidate.get();
            break;
        }
    if (!ring) {
        if (!circleFadeEffectPrefab) return;
        ring = eng::Instantiate(*circleFadeEffectPrefab);
        if (!ring) return;
        listCircleFade.emplace_back(ring);
    }
    ring->transform().position(position);
    // Activated before StartFade, because the fade is a coroutine started on the ring's own
    // component.
    ring->gameObject().SetActive(true);
    if (parent) ring->transform().SetParent(parent);
    ring->StartFade();
}

}  // namespace Tidewell
