/*
 * Checks how a mixer is built from JSON: the tree of groups under Master, the effect chain of a
 * group, and the response to faulty input. Input that can't be read gives no mixer and an error
 * string, while mistakes in the content still give a working mixer and leave warnings in the
 * captured log. That log is reached through static calls and not tied to one test, so the tests
 * that read it clear it before they load.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/effects/AudioEcho.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Without the environment variable the path is relative, so the result then depends on the working
// directory of the test run.
std::string ProjectMixerPath() {
    const char* root = std::getenv("PAWVELLA_ASSETS");
    return (std::filesystem::path(root ? root : "assets") / AudioMixer::kProjectAsset).string();
}

TEST(AudioMixer, BuildsGroupsWithTheirChainsAndRoutesThemToMaster) {
    std::string error;
    auto mixer = AudioMixer::FromJson(R"({
        "name": "Test",
        "groups": [
          { "name": "Voice", "parent": "Bus", "volume": 0.5,
            "effects": [ { "type": "Echo", "delay": 0.2, "decay": 0.3 }, { "type": "LowPass", "cutoff": 900 } ] },
          { "name": "Bus" }
        ] })", error);
    ASSERT_TRUE(mixer) << error;
    EXPECT_EQ(mixer->name(), "Test");
    auto voice = mixer->FindGroup("Voice");
    auto bus = mixer->FindGroup("Bus");
    ASSERT_TRUE(voice && bus);
    EXPECT_EQ(voice->parent(), bus);  // parents may be listed after their children
    EXPECT_EQ(bus->parent(), mixer->master());
    EXPECT_FALSE(mixer->master()->parent());
    EXPECT_EQ(voice->audioMixer(), mixer);
    EXPECT_FLOAT_EQ(voice->volume, 0.5f);
    ASSERT_EQ(voice->effects().size(), 2u);
    // The lookup gives a base pointer; the cast shows that the factory name led to the right class
    // and opens its fields to the checks below.
    auto* echo = dynamic_cast<AudioEcho*>(voice->FindEffect("Echo"));
    ASSERT_TRUE(echo);
    EXPECT_FLOAT_EQ(echo->delay, 0.2f);
    EXPECT_FLOAT_EQ(echo->decay, 0.3f);
    EXPECT_EQ(mixer->FindMatchingGroups("Vo").size(), 1u);
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 3u);
}

TEST(AudioMixer, ContentMistakesAreWarningsAndTheRestLoads) {
    Log::ClearCaptured();
    std::string error;
    auto mixer = AudioMixer::FromJson(R"({ "name": "Bad", "groups": [
          { "name": "A", "parent": "Nowhere", "effects": [ { "type": "Wobble" }, { "type": "Echo", "speed": 2 } ] },
          { "name": "A" },
          { "name": "B", "parent": "C" }, { "name": "C", "parent": "B" } ] })", error);
    ASSERT_TRUE(mixer) << error;
    auto a = mixer->FindGroup("A");
    EXPECT_EQ(a->parent(), mixer->master());
    ASSERT_EQ(a->effects().size(), 1u);  // the unknown type is left out, the echo stays
    for (const char* warning : {
             "AudioMixer Bad, group A: unknown effect type \"Wobble\"",
             "AudioMixer Bad, group A, Echo: unknown parameter \"speed\"",
             "AudioMixer Bad, group A: the group is defined twice or Master names a parent; skipped",
             "AudioMixer Bad, group A: no parent group \"Nowhere\"; routed to Master",
             "AudioMixer Bad, group C: its parents form a loop; routed to Master"})
        EXPECT_TRUE(Log::Contains(warning, LogLevel::Warning)) << warning;
    // Whatever the file says, every group reaches Master.
    for (auto& group : mixer->groups()) {
        // Turns a loop into a failed test instead of an endless walk. Four groups exist here
        // (Master, A, B, C), so a sound chain has at most three steps and stays under the limit.
        int steps = 0;
        for (auto g = group; g->parent(); g = g->parent()) ASSERT_LT(++steps, 5) << group->name();
    }
}

TEST(AudioMixer, UnreadableFilesAreErrors) {
    std::string error;
    EXPECT_FALSE(AudioMixer::FromJson("{ not json", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AudioMixer::FromJson(R"({ "name": "NoGroups" })", error));
    EXPECT_FALSE(AudioMixer::LoadFile("/nonexistent/mixer.json", error));
    // The same string served the earlier calls, so the search for this path proves that the
    // message comes from the last one.
    EXPECT_NE(error.find("/nonexistent/mixer.json"), std::string::npos);
}

TEST(AudioMixer, TheVoiceMixerHoldsTheTenVoicesUnderMaster) {
    Log::ClearCaptured();
    std::string error;
    auto mixer = AudioMixer::LoadFile(ProjectMixerPath(), error);
    ASSERT_TRUE(mixer) << error;
    // The streamed part runs only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(Log::Captured().empty()) << Log::Captured().front().text;
    const char* voices[] = {"Common", "Robot", "Zombie", "Child", "Deep", "Giant", "Echo", "Ghost", "Cave", "Chipmunk"};
    // Ten voices and Master itself.
    ASSERT_EQ(mixer->groups().size(), 11u);
    // Order counts: voices[0] is compared with groups()[1], so a voice moved or inserted in the
    // asset fails here even if the names still match as a set.
    for (size_t i = 0; i < 10; ++i) {
        const auto& group = mixer->groups()[i + 1];
        EXPECT_EQ(group->name(), voices[i]);
        EXPECT_EQ(group->parent(), mixer->master());
    }
    EXPECT_TRUE(mixer->FindGroup("Common")->effects().empty());
}

}  // namespace
}  // namespace eng
