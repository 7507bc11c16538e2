// The game's content has no dead ends: every animator state can be entered, every animation event
// reaches a component, every sound of the cat's sound table is fired by a clip, every state hook
// sits on some state, and every asset a scene names exists. Dead ends already known are listed
// below until their generator is mended; the list must stay exact, so a mended one is removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/ProgramSetup.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviours.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ObjectQueries.h"
#include "game/character/PlayerAniController.h"
#include "game/character/PlayerSoundControl.h"
#include "tests/app/content/ContentCheck.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempAssets.h"

namespace paw::test {
namespace {

using app::ProgramSetup;

// The cat's: its animator and clips (tools/make-cat.py) and its components in the main scene.
// - "OnStepCall" is the footstep PlayerMove plays in the walk scene, on the stick's Walk and Run
//   clips. The main scene's cat shares the controller but has no stick: the tree walks it through
//   Trot and Dash, the same gaits without footsteps, and always sets "Move" or "Run" with
//   "MoveSpeed", so the stick's states are never entered there (ten minutes of the main scene
//   log no event without a receiver). It goes once the main scene's cat has a controller of its
//   own without the stick's states.
const std::set<std::string> kKnownDeadEnds = {
    "scenes/MainScene.json: Cat: the animation event \"OnStepCall\" of animators/Cat.json reaches no component "
    "of the object",
};

// Sounds of the cat's table that code plays, not clips: the walk task when it sets off and arrives,
// the ball hitting a wall and the push task.
const std::set<std::string> kFiredByCode = {"MoveSound", "MoveEndSound", "BounceSound"};

class ContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ProgramSetup::RegisterEverything(); }
    eng::test::GameHarness harness;
};

std::vector<std::string> EveryProblem(ContentCheck& check) {
    std::vector<std::string> problems;
    auto add = [&](const std::vector<std::string>& more) { problems.insert(problems.end(), more.begin(), more.end()); };
    for (const std::string& controller : check.Files("animators")) add(check.Controller(controller));
    for (const std::string& scene : check.Files("scenes")) add(check.Scene(scene));

    const std::set<std::string> fired = check.EventsOf("animators/Cat.json");
    for (const std::string& sound : eng::AnimationEvents::ReceiversOf(typeid(cat::PlayerSoundControl)))
        if (!fired.count(sound) && !kFiredByCode.count(sound)) problems.push_back("the cat's sound \"" + sound + "\" is fired by no clip");
    for (const std::string& hook : eng::StateMachineBehaviours::Names())
        if (!check.HooksUsed().count(hook)) problems.push_back("the state hook \"" + hook + "\" sits on no state");
    return problems;
}

TEST_F(ContentTest, TheProjectsContentHasNoDeadEndsBeyondTheKnownOnes) {
    ContentCheck check(ProgramSetup::AssetRoot());
    ASSERT_FALSE(check.Files("scenes").empty());
    std::set<std::string> stillThere;
    for (const std::string& problem : EveryProblem(check)) {
        if (kKnownDeadEnds.count(problem)) stillThere.insert(problem);
        else ADD_FAILURE() << problem;
    }
    for (const std::string& known : kKnownDeadEnds)
        EXPECT_TRUE(stillThere.count(known)) << "mended, so take it off the list of known dead ends: " << known;
}

// What keeps the main scene's footstep entry above harmless: living on its own, the cat never
// takes the stick's walk, whose clips carry the footsteps nobody there receives.
TEST_F(ContentTest, TheMainScenesCatWalksOnlyThroughTheTreesGaits) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random::InitState(seed);
        eng::Log::ClearCaptured();
        harness.LoadScene("MainScene");
        auto* pet = eng::FindObjectOfType<cat::PlayerAniController>();
        ASSERT_NE(pet, nullptr);
        std::set<std::string> entered;
        bool trotted = false;
        for (int frame = 0; frame < 60 * 300; ++frame) {
            harness.Step();
            const eng::AnimatorStateInfo state = pet->playerAni->GetCurrentAnimatorStateInfo(0);
            for (const char* stick : {"Walk", "Run", "WalkBack"})
                if (state.IsName(stick)) entered.insert(stick);
            trotted = trotted || state.IsName("Trot") || state.IsName("Dash");
        }
        EXPECT_TRUE(entered.empty()) << "the stick's walk was entered: " << *entered.begin();
        EXPECT_TRUE(trotted) << "the cat walked at all in five minutes";
        for (const auto& entry : eng::Log::Captured())
            EXPECT_EQ(entry.text.find("has no receiver"), std::string::npos) << entry.text;
    }
}

TEST_F(ContentTest, PlantedDeadEndsAreNamed) {
    eng::test::TempAssets assets;
    assets.Write("animations/Planted.json", R"({"clips": {
        "Idle": {"length": 1, "events": [{"time": 0.5, "function": "NobodyListens"}]},
        "Walk": {"length": 1, "events": []}}})");
    assets.Write("animators/Planted.json", R"({"parameters": [], "layers": [{"name": "Base", "defaultState": "Idle",
        "anyState": [{"to": "Jump"}],
        "states": [
          {"name": "Idle", "clip": "animations/Planted.json#Idle", "transitions": [{"to": "Walk"}]},
          {"name": "Walk", "clip": "animations/Planted.json#Walk"},
          {"name": "Jump", "clip": "animations/Planted.json#Lost", "behaviours": [{"type": "Used"}]},
          {"name": "Island", "clip": "animations/Planted.json#Walk", "transitions": [{"to": "Nowhere"}]}]}]})");
    assets.Write("scenes/Planted.json", R"({"objects": [{"name": "Root", "components": [], "children": [
        {"name": "Pet", "components": [{"type": "Animator", "controller": "animators/Planted.json"},
                                       {"type": "MeshRenderer", "materials": ["materials/Gone.json"]}]},
        {"name": "Odd", "components": [{"type": "NoSuchComponent"}]}]}]})");
    ContentCheck check(assets.root());
    const std::vector<std::string> controller = check.Controller("animators/Planted.json");
    EXPECT_EQ(controller, (std::vector<std::string>{
                              "animators/Planted.json: layer \"Base\": state \"Island\" has no way in",
                              "animators/Planted.json: layer \"Base\": state \"Jump\" plays the missing clip "
                              "\"animations/Planted.json#Lost\"",
                              "animators/Planted.json: layer \"Base\": a transition leads to the unknown state \"Nowhere\"",
                          }));
    EXPECT_EQ(check.HooksUsed(), (std::set<std::string>{"Used"}));
    EXPECT_EQ(check.Scene("scenes/Planted.json"),
              (std::vector<std::string>{
                  "scenes/Planted.json: Root/Pet (MeshRenderer): names the missing asset \"materials/Gone.json\"",
                  "scenes/Planted.json: Root/Pet: the animation event \"NobodyListens\" of animators/Planted.json "
                  "reaches no component of the object",
                  "scenes/Planted.json: Root/Odd: unknown component \"NoSuchComponent\"",
              }));
    EXPECT_EQ(check.Scene("scenes/Missing.json"), (std::vector<std::string>{"scenes/Missing.json: missing"}));
}

}  // namespace
}  // namespace paw::test
