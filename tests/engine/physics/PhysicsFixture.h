/*
 * Builds colliders and bodies straight into the scene of a harness that belongs to the fixture, so
 * each test starts with its own App. Changes made through the helpers reach the simulation as the
 * test steps that harness.
 */
#pragma once
// A headless App with helpers that build physics objects in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace eng::test {

class PhysicsFixture : public ::testing::Test {
protected:
    // The size goes to the collider and leaves the transform's scale alone. No Rigidbody is added;
    // a test that wants a moving box adds one itself.
    GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3::one(),
                    int layer = 0) {
        GameObject* go = h.Create(name);
        go->layer(layer);
        go->transform().position(position);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    GameObject* Ball(const std::string& name, const Vector3& position, float radius = 0.5f) {
        GameObject* go = h.Create(name);
        go->transform().position(position);
        go->AddComponent<SphereCollider>()->radius = radius;
        go->AddComponent<Rigidbody>();
        return go;
    }
    // Keeps order and duplicates, so a test can check the order of an answer.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(c->gameObject().name());
        return out;
    }
    GameHarness h;
};

}  // namespace eng::test
