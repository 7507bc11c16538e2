// The physics budgets: one fixed step of a 200-body playground beside the same pile in plain
// Bullet (the floor: the same shapes, masses, friction, sleep thresholds and step, no wrapper),
// and the fifteen short line casts of a ground probe.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace eng;

constexpr int kBodies = 200;

Vector3 StartPosition(int i) {
    return {static_cast<float>(i % 10) * 1.3f - 6, 1.0f + static_cast<float>(i / 40) * 1.2f,
            static_cast<float>((i / 10) % 4) * 1.3f + static_cast<float>(i / 40) * 0.4f};
}

// A floor with a ramp and 200 bodies (boxes and balls) dropped on it in a loose grid.
void BuildPlayground() {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().position({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform().position({0, 1, 8});
    ramp->transform().rotation(Quaternion::Euler(-20, 0, 0));
    ramp->AddComponent<BoxCollider>()->size = {10, 0.2f, 8};
    for (int i = 0; i < kBodies; ++i) {
        GameObject* go = GameObject::Create(i % 2 ? "Ball" : "Crate");
        go->transform().position(StartPosition(i));
        if (i % 2)
            go->AddComponent<SphereCollider>()->radius = 0.45f;
        else
            go->AddComponent<BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
        go->AddComponent<Rigidbody>();
    }
}

// The same playground built straight on Bullet, as a program without the engine would: static
// objects for the floor and the ramp, one rigid body per crate or ball. Each step reads every
// body's pose back, which any program drawing the pile needs.
class PlainBulletPile {
public:
    PlainBulletPile()
        : m_dispatcher(&m_config), m_world(&m_dispatcher, &m_broadphase, &m_solver, &m_config) {
        m_world.setGravity(btVector3(0, -9.81f, 0));
        AddStatic(Box({20, 0.5f, 20}), {0, -0.5f, 0}, Quaternion::identity());
        AddStatic(Box({5, 0.1f, 4}), {0, 1, 8}, Quaternion::Euler(-20, 0, 0));
        for (int i = 0; i < kBodies; ++i) AddBody(i % 2 ? Sphere(0.45f) : Box({0.4f, 0.4f, 0.4f}), StartPosition(i));
        m_poses.resize(m_bodies.size());
    }
    ~PlainBulletPile() {
        for (auto& body : m_bodies) m_world.removeRigidBody(body.get());
        for (auto& object : m_statics) m_world.removeCollisionObject(object.get());
    }

    void Step(float dt) {
        m_world.stepSimulation(dt, 0, dt);
        for (size_t i = 0; i < m_bodies.size(); ++i) m_poses[i] = m_bodies[i]->getWorldTransform();
    }
    void PushAll(const btVector3& acceleration) {
        for (auto& body : m_bodies) {
            body->activate(true);
            body->applyCentralForce(acceleration / body->getInvMass());
        }
    }
    size_t bodies() const { return m_bodies.size(); }

private:
    btCollisionShape* Box(const Vector3& half) {
        auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
        box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
        m_shapes.push_back(std::move(box));
        return m_shapes.back().get();
    }
    btCollisionShape* Sphere(float radius) {
        m_shapes.push_back(std::make_unique<btSphereShape>(radius));
        return m_shapes.back().get();
    }
    static btTransform Pose(const Vector3& p, const Quaternion& r) {
        return btTransform(btQuaternion(r.x, r.y, r.z, r.w), btVector3(p.x, p.y, p.z));
    }
    void AddStatic(btCollisionShape* shape, const Vector3& position, const Quaternion& rotation) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape);
        object->setWorldTransform(Pose(position, rotation));
        object->setFriction(0.6f);
        object->setRestitution(1);
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        m_world.addCollisionObject(object.get());
        m_statics.push_back(std::move(object));
    }
    void AddBody(btCollisionShape* shape, const Vector3& position) {
        btVector3 inertia;
        shape->calculateLocalInertia(1, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, inertia);
        info.m_startWorldTransform = Pose(position, Quaternion::identity());
        info.m_friction = 0.6f;
        info.m_restitution = 0;
        info.m_angularDamping = 0.05f;  // the engine's default angular drag
        auto body = std::make_unique<btRigidBody>(info);
        const float sleepSpeed = std::sqrt(2.0f * 0.005f);  // the engine's default sleep threshold
        body->setSleepingThresholds(sleepSpeed, sleepSpeed);
        m_world.addRigidBody(body.get());
        m_bodies.push_back(std::move(body));
    }

    btDefaultCollisionConfiguration m_config;
    btCollisionDispatcher m_dispatcher;
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world;
    std::vector<std::unique_ptr<btCollisionShape>> m_shapes;
    std::vector<std::unique_ptr<btCollisionObject>> m_statics;
    std::vector<std::unique_ptr<btRigidBody>> m_bodies;
    std::vector<btTransform> m_poses;
};

constexpr float kFixedStep = 0.02f;

// Steps while the pile falls, lands and tumbles (the first three seconds).
void FixedStep200BodiesLanding(benchmark::State& state) {
    test::GameHarness h;
    BuildPlayground();
    h.Step();
    PhysicsWorld& world = PhysicsWorld::Get();
    for (auto _ : state) world.OnFixedStep();
    state.SetLabel("200 bodies, first 3 s");
}
BENCHMARK(FixedStep200BodiesLanding)->Iterations(150)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The floor of FixedStep200BodiesLanding: the same steps in plain Bullet.
void PlainBullet200BodiesLanding(benchmark::State& state) {
    PlainBulletPile pile;
    pile.Step(kFixedStep);
    for (auto _ : state) pile.Step(kFixedStep);
    state.SetLabel("200 bodies, first 3 s");
}
BENCHMARK(PlainBullet200BodiesLanding)->Iterations(150)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same pile kept awake: every step pushes each body a little.
void FixedStep200BodiesStirred(benchmark::State& state) {
    test::GameHarness h;
    BuildPlayground();
    h.RunFor(1.0f);
    std::vector<Rigidbody*> bodies;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Untagged"))
        if (auto* b = go->GetComponent<Rigidbody>()) bodies.push_back(b);
    PhysicsWorld& world = PhysicsWorld::Get();
    int tick = 0;
    for (auto _ : state) {
        float side = (++tick / 25) % 2 ? 1.0f : -1.0f;
        for (Rigidbody* b : bodies) b->AddForce({side * 2, 0, 0}, ForceMode::Acceleration);
        world.OnFixedStep();
    }
    state.SetLabel(std::to_string(bodies.size()) + " bodies, all awake");
}
BENCHMARK(FixedStep200BodiesStirred)->Unit(benchmark::kMicrosecond);

// The floor of FixedStep200BodiesStirred: the same pushes and steps in plain Bullet.
void PlainBullet200BodiesStirred(benchmark::State& state) {
    PlainBulletPile pile;
    for (int i = 0; i < 50; ++i) pile.Step(kFixedStep);
    int tick = 0;
    for (auto _ : state) {
        float side = (++tick / 25) % 2 ? 1.0f : -1.0f;
        pile.PushAll(btVector3(side * 2, 0, 0));
        pile.Step(kFixedStep);
    }
    state.SetLabel(std::to_string(pile.bodies()) + " bodies, all awake");
}
BENCHMARK(PlainBullet200BodiesStirred)->Unit(benchmark::kMicrosecond);

// Fifteen 0.4-unit vertical line casts around a point on the floor, as a ground probe casts.
void FifteenShortRayCasts(benchmark::State& state) {
    test::GameHarness h;
    BuildPlayground();
    h.RunFor(2.0f);
    Vector3 centre{10, 0.05f, -10};
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 15; ++i) {
            Vector3 offset{static_cast<float>(i % 5 - 2) * 0.2f, 0, static_cast<float>(i / 5 - 1) * 0.2f};
            hits += Physics::Linecast(centre + offset + Vector3(0, 0.2f, 0), centre + offset - Vector3(0, 0.2f, 0));
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetLabel("15 casts");
}
BENCHMARK(FifteenShortRayCasts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
