#pragma once
// The physics world of one App, a service stepped at the fixed step:
//   each fixed step (after FixedUpdate): transforms moved by the game are taken over → pending
//   forces apply → the world steps by fixedDeltaTime → bodies write their poses back → contacts
//   and triggers that began, stayed or ended are delivered to the behaviours of both sides.
//   After the frame's fixed steps, interpolated bodies are drawn between their last two poses.
// With timeScale 0 no fixed step runs, so nothing moves and no contact is delivered.
#include <memory>

#include "engine/core/AppService.h"
#include "engine/math/Vector3.h"

namespace eng {

class BulletScene;
class Collider;
class LayerCollisionMatrix;
class Rigidbody;
class Scene;

class PhysicsWorld : public AppService {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current App's world, made on first use (it reads assets/config/physics.json).
    static PhysicsWorld& Get();

    void OnFrameBegin() override;
    void OnFixedStep() override;
    void OnFixedStepsDone() override;
    // Objects of a scene that is going away hear nothing more from physics.
    void OnSceneUnloading(Scene& scene) override;

    Vector3 gravity() const;
    void gravity(const Vector3& value);
    bool queriesHitTriggers = true;
    LayerCollisionMatrix& layers();
    BulletScene& scene() { return *m_scene; }

    // Called by the components as they are enabled and disabled.
    void Add(Collider& collider);
    // Its pairs end: at once when it is being destroyed, else with the next step's events.
    void Remove(Collider& collider);
    // It is being freed: waiting exits are delivered now, then it is dropped for good.
    void Forget(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

private:
    std::unique_ptr<BulletScene> m_scene;
};

}  // namespace eng
