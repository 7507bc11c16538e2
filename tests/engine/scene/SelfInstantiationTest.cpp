// Content that instantiates itself while it awakens: a template naming itself, a ring of
// templates, an object that copies itself. Each is refused with a warning naming the chain,
// and the game goes on (no stack overflow).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSerializer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempAssets.h"

namespace eng {
namespace {

// On Awake, instantiates its template (when set) or copies its own object.
class Spawner : public Behaviour {
    PAW_COMPONENT(Spawner)
    std::string spawn;
    bool copySelf = false;
    void VisitFields(FieldVisitor& f) override {
        f("spawn", spawn);
        f("copySelf", copySelf);
    }

protected:
    void Awake() override {
        if (!spawn.empty()) SceneSerializer::InstantiateTemplate(spawn);
        if (copySelf) Instantiate(gameObject());
    }
};

std::string SpawnerTemplate(const std::string& name, const std::string& spawns) {
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "Spawner", "spawn": ")" + spawns + R"(" } ] })";
}

class SelfInstantiation : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ComponentRegistry::Register<Spawner>(); }
    struct Assets : test::TempAssets {
        Assets() {
            Write("config/build.json", R"({ "scenes": [] })");
            Write("templates/Self.json", SpawnerTemplate("Self", "templates/Self.json"));
            Write("templates/A.json", SpawnerTemplate("A", "templates/B.json"));
            Write("templates/B.json", SpawnerTemplate("B", "templates/C.json"));
            Write("templates/C.json", SpawnerTemplate("C", "templates/A.json"));
        }
    };
    Assets assets;
    test::GameHarness h{test::HarnessOptions{1.0f / 60.0f, assets.root()}};
};

TEST_F(SelfInstantiation, ATemplateThatInstantiatesItselfIsRefusedNamingTheChain) {
    struct Case {
        const char* start;
        const char* warning;
    };
    const Case cases[] = {
        {"templates/Self.json",
         "template \"templates/Self.json\" instantiates itself: template \"templates/Self.json\" -> "
         "template \"templates/Self.json\"; refused"},
        {"templates/A.json",
         "template \"templates/A.json\" instantiates itself: template \"templates/A.json\" -> template "
         "\"templates/B.json\" -> template \"templates/C.json\" -> template \"templates/A.json\"; refused"},
    };
    for (const Case& c : cases) {
        Log::ClearCaptured();
        GameObject* made = SceneSerializer::InstantiateTemplate(c.start);
        ASSERT_NE(made, nullptr) << c.start << ": the outermost copy is made";
        EXPECT_TRUE(Log::Contains(c.warning, LogLevel::Warning)) << c.start;
        h.Step();
    }
    EXPECT_NE(SceneSerializer::InstantiateTemplate("templates/B.json"), nullptr) << "later instantiations still work";
}

TEST_F(SelfInstantiation, AnObjectThatCopiesItselfStopsAtTheDepthLimit) {
    Log::ClearCaptured();
    GameObject* original = h.Create("Copier");
    original->SetActive(false);
    original->AddComponent<Spawner>()->copySelf = true;
    original->SetActive(true);
    EXPECT_TRUE(Log::ContainsFragment("instantiations nested deeper than 32: a copy of 'Copier' -> "));
    h.Step();
}

}  // namespace
}  // namespace eng
