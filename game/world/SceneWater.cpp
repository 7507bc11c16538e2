/*
 * Turns trigger contacts into the cat's swim flag and into pooled water effects. Start caches the
 * PlayerMove and its renderer; the flag uses the first, the effect's place and size the second.
 * Enter, stay and exit all end in Effect, which filters the collider, limits ripples by time and
 * skips a cat that barely moves. The timer `count` is shared by ripples and splashes.
 */
#include "game/world/SceneWater.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "game/startup/AudioManager.h"

namespace cat {

namespace {
constexpr float kStill = 0.02f;
constexpr float kSurfaceLift = 0.01f;
}  // namespace

void SceneWater::VisitFields(eng::FieldVisitor& f) {
    f("ParticlesEffect", ParticlesEffect);
    f("ripples", ripples);
    f("splash", splash);
    f("EffectPool", EffectPool);
    f("Largesplash", Largesplash);
    f("count", count);
    f("loop", loop);
    f("PosSet", PosSet);
}

void SceneWater::Start() {
    playerScript = eng::FindObjectOfType<PlayerMove>();
    if (playerScript) rend = playerScript->GetComponentInChildren<eng::Renderer>();
}

void SceneWater::OnTriggerStay(eng::Collider& other) {
    if (!ParticlesEffect || !other.CompareTag("Animal") || !playerScript) return;
    const float height = playerScript->transform().position().y;
    // With the surface at 1.0, a height of 0.8 or less sets the flag. At 0.9 it is cleared once
    // the cat is grounded; in the air it keeps its value, so it doesn't flicker near the surface.
    if (height <= transform().position().y - kSwimDepth)
        playerScript->IsInWater = true;
    else if (playerScript->GroundedData.currentlyCollision)
        playerScript->IsInWater = false;
    Effect(other, ripples);
}

void SceneWater::OnTriggerEnter(eng::Collider& other) {
    if (ParticlesEffect) Effect(other, splash);
}

void SceneWater::OnTriggerExit(eng::Collider& other) {
    if (!ParticlesEffect) return;
    if (playerScript) playerScript->IsInWater = false;
    Effect(other, splash);
}

eng::GameObject* SceneWater::Effect(eng::Collider& other, const eng::Ref<eng::GameObject>& effect) {
    // Each call adds one physics step, even when no effect follows. With steps of 0.02 and a loop
    // of 0.2, a ripple falls due after about ten calls.
    count += eng::Time::fixedDeltaTime();
    eng::Transform* root = other.transform().root();
    // Enter and exit pass on whatever collider touched the water, so the tag is tested here, on
    // the root.
    if (!root->gameObject().CompareTag("Animal")) return nullptr;
    auto* cat = other.GetComponentInParent<PlayerMove>();
    if (!cat) return nullptr;
    const bool isRipple = effect.get() == ripples.get();
    if (isRipple && count < loop) return nullptr;
    const float speed = cat->playerAnimator ? cat->playerAnimator->GetFloat("MoveSpeed") : 0;
    if (speed > -kStill && speed < kStill) return nullptr;  // a still cat makes no waves
    if (!isRipple && Largesplash && AudioManager::Instance)
        AudioManager::Instance->PlaySound(Largesplash, eng::Random::Range(0.5f, 0.75f), true);
    // Reset after the stillness test: time spent still keeps adding up, and the first movement can
    // ripple at once. A splash resets it too, so the next ripple waits out a full loop.
    count = 0;
    if (!effect || !rend) return nullptr;
    const eng::Bounds bounds = rend->bounds();
    // Centred on the cat but at the water's height, lifted 0.01 above the surface.
    PosSet = eng::Vector3{bounds.center.x, transform().position().y + kSurfaceLift, bounds.center.z};
    // Each effect is a copy of its template that goes back to the pool when it has played.
    eng::SpawnPool* pool = eng::PoolManager::Pools(EffectPool);
    if (!pool) {
        eng::Log::Warning("SceneWater: no pool \"" + EffectPool + "\" for the water's effects");
        return nullptr;
    }
    eng::GameObject* spawned = pool->Spawn(*effect, PosSet, eng::Quaternion::Euler(-90, 0, 0));
    if (!spawned) return nullptr;
    // Half the diagonal of the cat's bounds: extents of 0.3, 0.4 and 0 give a scale of 0.5.
    const float size = bounds.extents.magnitude();
    spawned->transform().localScale(eng::Vector3{size, size, size});
    pool->Despawn(*spawned, kEffectLife);
    return spawned;
}

}  // namespace cat
