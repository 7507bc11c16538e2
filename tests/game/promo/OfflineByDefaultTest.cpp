// With the build's own settings the game names no server: the main scene's more-apps page and
// promotion window start no web request, show what is built in or cached, and say once each
// which setting would name a server.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/net/WebService.h"
#include "game/GameComponents.h"
#include "game/promo/MoreAppsHandler.h"
#include "game/promo/MoreAppsListView.h"
#include "tests/game/promo/PromoTestWorld.h"
#include "tests/support/GameHarness.h"

namespace cat {
namespace {

size_t Lines(const std::string& fragment) {
    const auto& lines = eng::Log::Captured();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const eng::LogEntry& entry) {
        return entry.text.find(fragment) != std::string::npos;
    }));
}

class OfflineByDefault : public ::testing::Test {
protected:
    OfflineByDefault() { RegisterGameComponents(); }
    eng::test::GameHarness h;
};

TEST_F(OfflineByDefault, TheMainSceneDownloadsNothingAndSaysSoOncePerAddress) {
    eng::Log::ClearCaptured();
    h.LoadScene("MainScene");
    h.Step(120);
    h.LoadScene("MainScene");  // a second visit in the same run says nothing new
    h.Step(60);

    EXPECT_EQ(eng::WebService::Current().inFlight(), 0u);
    EXPECT_EQ(Lines("web request: "), 0u);
    EXPECT_EQ(Lines("no server is set (promo.moreAppsUrl)"), 1u);
    EXPECT_EQ(Lines("no server is set (promo.crossPromoUrl)"), 1u);
    for (const auto& entry : eng::Log::Captured()) EXPECT_LT(entry.level, eng::LogLevel::Warning) << entry.text;
    ASSERT_TRUE(MoreAppsHandler::Instance);
    auto* list = MoreAppsHandler::Instance->listView();
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->Count(), 0) << "the built-in apps are listed";
}

TEST_F(OfflineByDefault, ACachedListIsShownWithoutAServer) {
    const std::string descriptor = test::Descriptor(3, {{"Puppy", "com.pawvella.puppy", "puppy"}});
    std::ofstream(h.dataFolder() / "adsMore.json") << descriptor;
    const auto icon = test::Picture(0.4f);
    std::ofstream(h.dataFolder() / "puppy.png", std::ios::binary).write(reinterpret_cast<const char*>(icon.data()),
                                                                         static_cast<std::streamsize>(icon.size()));
    eng::Log::ClearCaptured();
    h.LoadScene("MainScene");
    h.Step(60);

    EXPECT_EQ(Lines("web request: "), 0u);
    ASSERT_TRUE(MoreAppsHandler::Instance);
    auto* list = MoreAppsHandler::Instance->listView();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->items()[0].appName, "Puppy");
}

}  // namespace
}  // namespace cat
