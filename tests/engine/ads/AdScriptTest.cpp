// The networks' script: defaults, what each name sets, and a clear error for anything wrong.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ads/AdScript.h"

namespace eng::ads {
namespace {

// An empty object is a valid script. When Parse gives nothing back it explains itself in error,
// which is why the assertion prints it.
TEST(AdScript, AnEmptyScriptKeepsEveryDefault) {
    std::string error;
    auto script = AdScript::Parse("{}", "empty.json", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->interstitial.fill, 1);
    EXPECT_EQ(script->rewarded.duration, 15);
    EXPECT_TRUE(script->primaryInit.succeeds);
    // A kind without "watch" reads as false here; once the script sets it, as in the next test, it
    // compares equal to the number given.
    EXPECT_FALSE(script->interstitial.watch);
}

// One script sets many values at once, and each is then read back from the field it should land
// in, so a value stored under the wrong kind shows up.
TEST(AdScript, EachKindTakesItsOwnValuesAndPlacementsStartFromOtherPlacements) {
    std::string error;
    auto script = AdScript::Parse(R"({
        "seed": 7,
        "primary": { "init": { "delay": 3, "succeeds": false },
                     "interstitial": { "fill": 0.25, "loadDelay": 9, "noFill": "empty", "showFails": true,
                                       "showError": "broken", "watch": 2, "click": 1, "paidValue": 10, "currency": "EUR" },
                     "rewarded": { "grantsReward": false, "rewardType": "gems", "rewardAmount": 2.5 } },
        "video": { "init": { "succeeds": false, "error": "AdBlockerDetected", "message": "blocked" },
                   "otherPlacements": { "duration": 7 },
                   "placements": { "pawvella": { "completion": "Skipped" } } } })",
                                  "script.json", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->seed, 7u);
    EXPECT_EQ(script->primaryInit.delay, 3);
    EXPECT_FALSE(script->primaryInit.succeeds);
    const AdKindScript& i = script->interstitial;
    EXPECT_EQ(i.fill, 0.25);
    EXPECT_EQ(i.loadDelay, 9);
    // The word "empty" becomes a flag; the only other word accepted for noFill is "error", as the
    // table of mistakes below shows.
    EXPECT_TRUE(i.noFillIsEmpty);
    EXPECT_TRUE(i.showFails);
    EXPECT_EQ(i.showError, "broken");
    EXPECT_EQ(i.watch, 2);
    EXPECT_EQ(i.click, 1);
    EXPECT_EQ(i.paidValue, 10);
    EXPECT_EQ(i.currency, "EUR");
    EXPECT_FALSE(script->rewarded.grantsReward);
    EXPECT_EQ(script->rewarded.rewardType, "gems");
    EXPECT_EQ(script->rewarded.rewardAmount, 2.5);
    EXPECT_EQ(script->videoInit.error, VideoAdInitializationError::AdBlockerDetected);
    EXPECT_EQ(script->videoInit.message, "blocked");
    // The script gives "pawvella" a completion but no duration, so its 7 on the next line can only
    // come from otherPlacements.
    EXPECT_EQ(script->Placement("pawvella").completion, VideoAdShowCompletion::Skipped);
    EXPECT_EQ(script->Placement("pawvella").duration, 7) << "listed placements start from otherPlacements";
    // A name the script does not list is no error: it gets the values of otherPlacements.
    EXPECT_EQ(script->Placement("anything").duration, 7);
}

TEST(AdScript, MistakesAreRefusedWithTheirPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A message is made of the file name, the dotted path to the value and what is wrong with it;
    // a fill of 2 under the banner is reported at primary.banner.fill. The misspelt "interstital"
    // is deliberate. Two cases show how strict the reading is: "error" is known in the video init
    // but refused in the primary one, and the number 1 does not pass for true.
    const Case cases[] = {
        {R"({ "primary": { "interstital": {} } })", "bad.json: unknown name \"interstital\" in primary"},
        {R"({ "primary": { "banner": { "fill": 2 } } })", "bad.json: primary.banner.fill must lie in [0, 1]"},
        {R"({ "primary": { "banner": { "fill": "all" } } })", "bad.json: primary.banner.fill must be a number"},
        {R"({ "video": { "placements": { "x": { "completion": "Done" } } } })",
         "bad.json: video.placements.x.completion must be one of Completed, Skipped, Unknown"},
        {R"({ "video": { "init": { "error": "Oops" } } })",
         "bad.json: video.init.error must be one of Unknown, InternalError, InvalidArgument, AdBlockerDetected"},
        {R"({ "primary": { "init": { "error": "InternalError" } } })", "bad.json: unknown name \"error\" in primary.init"},
        {R"({ "primary": { "rewarded": { "showFails": 1 } } })", "bad.json: primary.rewarded.showFails must be true or false"},
        {R"({ "primary": { "interstitial": { "noFill": "never" } } })",
         "bad.json: primary.interstitial.noFill must be one of error, empty"},
        {R"([1, 2])", "bad.json: the script must be an object"},
        {R"({ "speed": 1 })", "bad.json: unknown name \"speed\" in the script"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left over from the case before cannot make
        // this one pass.
        std::string error;
        EXPECT_FALSE(AdScript::Parse(c.text, "bad.json", error)) << c.text;
        // The whole message is compared, so a change of wording in the parser has to be made in
        // the table too.
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    EXPECT_FALSE(AdScript::Parse("{ \"seed\": ", "cut.json", error));
    // For text that breaks off, only the file name is looked for, which leaves the rest of the
    // message free to change.
    EXPECT_NE(error.find("cut.json"), std::string::npos) << error;
    EXPECT_FALSE(AdScript::LoadFile("/no/such/ads.json", error));
    // The string still holds the message from the cut-off script, so an exact match also shows
    // that LoadFile replaces old text instead of adding to it.
    EXPECT_EQ(error, "/no/such/ads.json: cannot read file");
}

TEST(AdScript, TheBuildsOwnScriptReads) {
    std::string error;
    // The asset folder comes from the environment; without the variable it is "assets" under the
    // working directory, so the test then depends on where it is started.
    const char* assets = std::getenv("PAWVELLA_ASSETS");
    auto script = AdScript::LoadFile(std::string(assets ? assets : "assets") + "/config/ads.json", error);
    ASSERT_TRUE(script) << error;
    // Ties the test to the real config file: if the duration for "pawvella" changes there, this
    // number must change with it.
    EXPECT_EQ(script->Placement("pawvella").duration, 15);
}

}  // namespace
}  // namespace eng::ads
