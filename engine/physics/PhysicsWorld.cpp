/*
 * Connects the App's frame callbacks to the BulletScene it owns, which does the simulation. Fixed
 * steps advance the scene, and the time left over after them sets how far drawn poses are blended.
 * Components enter through Add and leave through Remove or Forget, which differ in when the exits
 * of their open pairs are delivered.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"

namespace eng {

PhysicsWorld::PhysicsWorld() : m_scene(std::make_unique<BulletScene>()) {
    if (!App::HasCurrent()) return;
    // Starts from the scene's own gravity, so a file without that entry writes the same value
    // back.
    Vector3 g = m_scene->gravity();
    m_scene->matrix.Load(App::Current().AssetPath("config/physics.json"), g);
    m_scene->gravity(g);
}

// Defined here because unique_ptr needs the complete BulletScene to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return App::Current().Service<PhysicsWorld>(); }

void PhysicsWorld::OnFrameBegin() { m_scene->QuietScene(nullptr); }

void PhysicsWorld::OnFixedStep() { m_scene->Step(App::Current().time().fixedDeltaTime); }

void PhysicsWorld::OnFixedStepsDone() {
    const TimeState& t = App::Current().time();
    if (t.fixedDeltaTime <= 0) return;
    // The share of a step that has passed since the last one: time 1.05, fixedTime 1.04 and a step
    // of 0.02 give 0.5.
    float alpha = static_cast<float>((t.time - t.fixedTime) / t.fixedDeltaTime);
    m_scene->Smooth(std::clamp(alpha, 0.0f, 1.0f), t.fixedDeltaTime);
}

void PhysicsWorld::OnSceneUnloading(Scene& scene) { m_scene->QuietScene(&scene); }

Vector3 PhysicsWorld::gravity() const { return m_scene->gravity(); }
void PhysicsWorld::gravity(const Vector3& value) { m_scene->gravity(value); }
LayerCollisionMatrix& PhysicsWorld::layers() { return m_scene->matrix; }

void PhysicsWorld::Add(Collider& collider) { m_scene->Add(collider); }

void PhysicsWorld::Remove(Collider& collider) {
    bool destroying = collider.IsDestroyRequested() || collider.gameObject().IsDestroyRequested();
    m_scene->Remove(collider, destroying ? BulletScene::Exits::Now : BulletScene::Exits::NextStep);
}

void PhysicsWorld::Forget(Collider& collider) {
    m_scene->FlushExits(collider);
    m_scene->Remove(collider, BulletScene::Exits::None);
}

void PhysicsWorld::Add(Rigidbody& body) { m_scene->Add(body); }
void PhysicsWorld::Remove(Rigidbody& body) { m_scene->Remove(body); }

}  // namespace eng
