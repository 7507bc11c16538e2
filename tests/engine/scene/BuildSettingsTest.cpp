// Build settings: the text values of the build file, each overridable for a run by name only.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/BuildSettings.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempAssets.h"

namespace eng {
namespace {

TEST(BuildSettings, ReadsTheBuildsTextValuesAndOverridesOnlyKnownNames) {
    test::TempAssets assets;
    // Written before the harness is built, because the harness is given the asset root at
    // construction and the settings are expected to be there straight after.
    assets.Write("config/build.json",
                 R"({ "identifier": "org.example.cat", "scenes": ["A"], "ads.bannerId": "banner-1", "count": 3 })");
    test::HarnessOptions options;
    options.assetRoot = assets.root();
    test::GameHarness h(options);

    // The scene list and the number are left out, and the names come sorted: "identifier" stands
    // first in the file but second here.
    EXPECT_EQ(BuildSettings::Names(), (std::vector<std::string>{"ads.bannerId", "identifier"})) << "text values only";
    EXPECT_EQ(BuildSettings::Get("ads.bannerId"), "banner-1");
    EXPECT_EQ(BuildSettings::Get("identifier"), "org.example.cat");
    EXPECT_EQ(BuildSettings::Get("nothing"), "");

    std::string error;
    ASSERT_TRUE(BuildSettings::Override("identifier", "org.example.other", error));
    EXPECT_EQ(BuildSettings::Get("identifier"), "org.example.other");
    // Only the case of the last letter differs from the real name. The error text lists the known
    // names, so a mistyped one is easy to put right.
    EXPECT_FALSE(BuildSettings::Override("ads.bannerID", "x", error)) << "names compare exactly";
    EXPECT_EQ(error, "unknown setting \"ads.bannerID\" (the build has: ads.bannerId identifier)");
    // The file does have this key, but its value is a list, so it is refused in the same way as an
    // unknown name.
    EXPECT_FALSE(BuildSettings::Override("scenes", "x", error));
    EXPECT_FALSE(BuildSettings::Has("scenes"));
}

TEST(BuildSettings, AMissingBuildFileLeavesNoSettingsAndSaysSo) {
    test::TempAssets assets;
    test::HarnessOptions options;
    // Nothing was written to this folder, so the harness starts without a build file and must
    // still come up.
    options.assetRoot = assets.root();
    test::GameHarness h(options);
    EXPECT_TRUE(BuildSettings::Names().empty());
    EXPECT_TRUE(Log::ContainsFragment("build settings: "));
}

}  // namespace
}  // namespace eng
