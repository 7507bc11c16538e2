// The program's input scripts in the harness: named objects are found on screen the way
// `pawvella --input` finds them, and a checked-in script plays the main menu.
#include <cmath>

#include <gtest/gtest.h>

#include "app/ProgramSetup.h"
#include "app/ScreenTargets.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/voice/UIMixer.h"
#include "tests/support/GameHarness.h"

namespace app {
namespace {

// Puts each test in a freshly loaded MainScene that has already run one step.
class InputReplay : public ::testing::Test {
protected:
    InputReplay() {
        ProgramSetup::RegisterEverything();
        h.LoadScene("MainScene");
        h.Step();
    }
    eng::test::GameHarness h;
};

TEST_F(InputReplay, AnObjectInTheRoomIsAimedAtThroughTheMainCamera) {
    eng::GameObject* head = eng::GameObject::Find("Cat/Model/HeadPivot/Head");
    ASSERT_NE(head, nullptr);
    auto point = ScreenTargets::Locate("Cat/Model/HeadPivot/Head");
    ASSERT_TRUE(point.has_value());
    EXPECT_GT(point->x, 0);
    EXPECT_LT(point->x, static_cast<float>(h.platform().screen.width));
    // The ray through that pixel passes through the middle of the head: of its touch sphere (its
    // renderer draws the whole body).
    eng::Ray ray = eng::Camera::main()->ScreenPointToRay({point->x, point->y, 0});
    ASSERT_NE(head->GetComponent<eng::Collider>(), nullptr);
    eng::Vector3 centre = head->GetComponent<eng::Collider>()->bounds().center;
    eng::Vector3 toCentre = centre - ray.origin;
    float along = eng::Vector3::Dot(toCentre, ray.direction);
    EXPECT_LT((ray.origin + ray.direction * along - centre).magnitude(), 1e-3f);
}

TEST_F(InputReplay, AUiElementIsAimedAtItsRectangleCentreAndHiddenObjectsNotAtAll) {
    auto point = ScreenTargets::Locate("MenuCanvas/MainPanel/SafeArea/RightColumn/VoiceButton");
    ASSERT_TRUE(point.has_value());
    auto* rect = eng::GameObject::Find("MenuCanvas/MainPanel/SafeArea/RightColumn/VoiceButton")->GetComponent<eng::RectTransform>();
    EXPECT_TRUE(rect->ContainsScreenPoint(*point));
    struct Missing {
        const char* path;
    };
    const Missing missing[] = {{"VoiceCanvas/VoiceMenu/MixerPanel/Frame/Card/Robot"} /* the panel starts hidden */,
                               {"NoSuchObject"}, {"Cat/NoSuchChild"}};
    for (const Missing& m : missing) EXPECT_FALSE(ScreenTargets::Locate(m.path).has_value()) << m.path;
}

TEST_F(InputReplay, TheVoiceMenuScriptOpensThePanelAndPicksTheRobot) {
    // The script names its targets by path, and Locate is handed over to turn those paths into
    // screen points, the same function the tests above check directly.
    auto* player = h.PlayInputFile(std::string(PAWVELLA_TEST_SCRIPTS) + "/voice_menu.json", &ScreenTargets::Locate);
    ASSERT_NE(player, nullptr);
    h.RunUntil([&] { return player->finished(); });
    // One more step after the script ends lets the effects of its last event settle before the
    // checks.
    h.Step();
    // Reaching the end is not enough: the count of skipped events must also be zero.
    EXPECT_EQ(player->skipped(), 0);
    EXPECT_EQ(eng::PlayerPrefs::GetString("MixerName"), "Robot");
    // Find passes over inactive objects, so an empty result here means the panel is hidden, not
    // that it is gone from the scene.
    EXPECT_FALSE(eng::GameObject::Find("VoiceCanvas/VoiceMenu/MixerPanel")) << "closed again by the script";
}

// In the playground every target has a collider: the ray from the camera through the pixel an
// event aims at hits that very object first.
TEST(InputReplayPlayground, TheRayThroughAnAimedPixelHitsTheObjectAimedAt) {
    ProgramSetup::RegisterEverything();
    eng::test::GameHarness h;
    h.LoadScene("PhysicsPlayground");
    h.Step();
    // The names cover loose bodies, a trigger and fixed scenery, some at the root and some
    // addressed through a parent.
    const char* targets[] = {"PlayerBall", "TriggerZone", "Bodies/Box4", "Bodies/Ball4", "Pedestal", "Arena/Floor"};
    for (const char* target : targets) {
        auto point = ScreenTargets::Locate(target);
        ASSERT_TRUE(point.has_value()) << target;
        eng::Ray ray = eng::Camera::main()->ScreenPointToRay({point->x, point->y, 0});
        eng::RaycastHit hit;
        // Triggers must count as hits because TriggerZone is one of the targets; a ray that
        // ignored them would pass straight through it. It also means that a trigger standing in
        // front of another target makes that target fail.
        ASSERT_TRUE(eng::Physics::Raycast(ray, hit, 100.0f, eng::Physics::DefaultRaycastLayers,
                                          eng::QueryTriggerInteraction::Collide))
            << target;
        // Compares the objects themselves, so a hit on a collider that sits on a child or a parent
        // of the target does not pass.
        EXPECT_EQ(&hit.collider->gameObject(), eng::GameObject::Find(target))
            << target << " is hidden behind " << hit.collider->gameObject().name();
    }
}

}  // namespace
}  // namespace app
