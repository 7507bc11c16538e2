/*
 * A press of the action button leads from Update to Drop, which takes a copy from the named pool,
 * clears its motion and books its return after lifetime seconds. The pool owns the copies; the
 * dropper keeps only a count.
 */
#include "app/playground/BallDropper.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/Transform.h"

namespace app {

void BallDropper::VisitFields(eng::FieldVisitor& f) {
    f("poolName", poolName);
    f("prefab", prefab);
    f("spread", spread);
    f("lifetime", lifetime);
    f("dropped", dropped);
}

void BallDropper::Update() {
    if (eng::InputManager::ActiveDevice().Action1.WasPressed) Drop();
}

eng::GameObject* BallDropper::Drop() {
    eng::SpawnPool* pool = eng::PoolManager::Pools(poolName);
    if (!pool || !prefab) {
        eng::Log::Warning("BallDropper: no pool \"" + poolName + "\" or no prefab to drop");
        return nullptr;
    }
    eng::Vector2 offset = eng::Random::insideUnitCircle() * spread;
    // The random disc lies flat: its y becomes world z, so height never varies. An offset of (0.5,
    // -0.5) with spread 0.6 lands 0.3 along x and -0.3 along z.
    eng::Vector3 at = transform().position() + eng::Vector3(offset.x, 0, offset.y);
    eng::GameObject* ball = pool->Spawn(*prefab, at, eng::Random::rotation());
    if (!ball) return nullptr;
    if (auto* body = ball->GetComponent<eng::Rigidbody>()) {
        body->position(at);
        body->velocity(eng::Vector3::zero());
        body->angularVelocity(eng::Vector3::zero());
    }
    pool->Despawn(*ball, lifetime);
    ++dropped;
    return ball;
}

}  // namespace app
