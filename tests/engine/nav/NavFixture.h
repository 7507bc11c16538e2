#pragma once
// A headless App with a room built in code: a 10 x 10 m floor on the walkable layer, obstacles
// and jump links added by the test, then the navigation surface that bakes them at load.
#include <gtest/gtest.h>

#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace eng::test {

class NavFixture : public ::testing::Test {
protected:
    GameObject* Box(const std::string& name, const Vector3& center, const Vector3& size, bool ground) {
        GameObject* go = h.Create(name);
        if (ground) go->layer(LayerMask::NameToLayer("MoveLand"));
        go->transform().position(center);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    GameObject* Floor(const std::string& name, const Vector3& center, const Vector3& size) {
        return Box(name, center, size, true);
    }
    OffMeshLink* Link(const Vector3& start, const Vector3& end, bool both = true) {
        GameObject* go = h.Create("Link");
        auto* link = go->AddComponent<OffMeshLink>();
        link->localStart = start;
        link->localEnd = end;
        link->biDirectional = both;
        return link;
    }
    NavMeshSurface* Surface(const std::string& baked = "") {
        GameObject* go = h.Create("Navigation");
        go->SetActive(false);
        auto* surface = go->AddComponent<NavMeshSurface>();
        surface->settings.agentRadius = 0.25f;
        surface->settings.agentHeight = 0.5f;
        surface->bakedMesh = baked;
        go->SetActive(true);
        return surface;
    }
    NavMeshAgent* Agent(const std::string& name, const Vector3& at) {
        GameObject* go = h.Create(name);
        go->transform().position(at);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->radius = 0.25f;
        agent->height = 0.5f;
        return agent;
    }
    static float Flat(const Vector3& a, const Vector3& b) {
        return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
    GameHarness h;
};

}  // namespace eng::test
