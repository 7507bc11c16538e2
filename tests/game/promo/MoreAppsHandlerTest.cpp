// The more-apps page against a real loopback server: first run, cache, daily refresh, versions,
// failures that must leave everything as it was, and names that try to leave the data folder.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/promo/BuiltInAppList.h"
#include "game/promo/MoreAppsHandler.h"
#include "game/promo/MoreAppsListView.h"
#include "game/startup/PlayerPrefsKey.h"
#include "engine/core/Time.h"
#include "tests/game/promo/PromoTestWorld.h"

namespace cat {
namespace {

using test::Descriptor;
using test::Game;

// Icon names carry no extension. The server offers them as /img/puppy, while the data folder holds
// them as puppy.png.
const std::vector<Game> kThree{{"Puppy", "com.pawvella.puppy", "puppy"},
                               {"Parrot", "com.pawvella.parrot", "parrot"},
                               {"Hamster", "com.pawvella.hamster", "hamster"}};

// Holds the page's objects and a PromoTestWorld whose date is 10 March, day 69 of the year. Tests
// prepare the server and the cache first, then call MakePage, then let the world settle.
class MoreAppsHandlerTest : public ::testing::Test {
protected:
    // The page's object: handler, list view, optional built-in entries, and its button.
    MoreAppsHandler* MakePage(bool withBuiltIns = false) {
        button = eng::GameObject::Create("MoreAppsButton");
        panel = eng::GameObject::Create("MoreAppsPanel");
        auto* page = eng::GameObject::Create("MoreApps");
        // The page stays inactive while its parts are added and wired, so the handler starts with
        // its button, panel and built-in entries in place.
        page->SetActive(false);
        list = page->AddComponent<MoreAppsListView>();
        if (withBuiltIns) {
            auto* builtIn = page->AddComponent<BuiltInAppList>();
            builtIn->names = {"Built-in Fox"};
            builtIn->ids = {"com.pawvella.fox"};
        }
        auto* handler = page->AddComponent<MoreAppsHandler>();
        handler->_moreAppsBtn = button;
        handler->_moreAppsPanel = panel;
        page->SetActive(true);
        return handler;
    }
    // Reads the names in the order of the list view, so comparing them checks the order and the
    // absence of gaps as well as the content.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (auto& item : list->items()) titles.push_back(item.appName);
        return titles;
    }
    // A run that has already cached version 2 of kThree, last refreshed on `day`.
    void CacheVersion2(int day) {
        // Must run before MakePage, because the page looks at the cache when it starts.
        world.Write("adsMore.json", Descriptor(2, kThree));
        // Temporaries live until the end of the full statement, so the pointer to the picture
        // bytes stays valid while the string copies them.
        for (auto& game : kThree) world.Write(game.icon + ".png", std::string(reinterpret_cast<const char*>(test::Picture(0.9f).data()), test::Picture(0.9f).size()));
        eng::PlayerPrefs::SetInt("UpdateAdsMoreTime", day);
    }

    test::PromoTestWorld world;
    eng::GameObject* button = nullptr;
    eng::GameObject* panel = nullptr;
    MoreAppsListView* list = nullptr;
};

TEST_F(MoreAppsHandlerTest, AFirstRunDownloadsCachesAndListsTheAppsInOrder) {
    const std::string served = Descriptor(1, kThree);
    world.server.Serve("/adsMore.json", served);
    world.ServePictures({"puppy", "parrot", "hamster"});
    auto* handler = MakePage(true);
    // A single frame is too early for the downloads to be listed, so a visible button here comes
    // from the built-in entry.
    world.harness.Step();
    EXPECT_TRUE(button->activeSelf()) << "the built-in entry shows the button at once";
    world.Settle();

    EXPECT_EQ(Titles(), (std::vector<std::string>{"Puppy", "Parrot", "Hamster"})) << "built-ins replaced";
    EXPECT_EQ(world.Read("adsMore.json"), served);
    // The files are named .png but hold JPEG data, which is what this checks.
    for (auto& game : kThree) EXPECT_TRUE(world.IsJpeg(game.icon + ".png")) << game.icon;
    EXPECT_EQ(eng::PlayerPrefs::GetInt("UpdateAdsMoreTime"), 69);  // 10 March
    EXPECT_TRUE(eng::Log::Contains("MoreAppsPage: First time file load"));
    EXPECT_TRUE(button->activeSelf());

    // Tap counts from zero, so 1 is Parrot.
    list->Tap(1);
    EXPECT_EQ(handler->link, "market://details?id=com.pawvella.parrot");
    EXPECT_EQ(world.harness.platform().openedUrls.back(), "market://details?id=com.pawvella.parrot");
}

TEST_F(MoreAppsHandlerTest, ABadReplyLeavesTheListAndTheDataFolderAsTheyWere) {
    // One bad reply: the status, delay and body the server gives, or refused for a connection that
    // is turned down. The warning is a fragment that must appear in the log.
    struct Case {
        const char* name;
        int status;
        int delayMs;
        std::string body;
        bool refused;
        const char* warning;
    };
    // The slow and huge bodies contain a valid descriptor, and leading spaces are legal in JSON.
    // Only the delay of 1200 ms or the size of over 300,000 bytes can therefore make them fail.
    const Case cases[] = {
        {"missing", 404, 0, "no", false, "MoreAppsPage: LumoWebRequest error: "},
        {"refused", 200, 0, "", true, "MoreAppsPage: LumoWebRequest error: "},
        {"slow", 200, 1200, Descriptor(1, kThree), false, "MoreAppsPage: LumoWebRequest error: "},
        {"garbage", 200, 0, "<html>gateway</html>", false, "MoreAppsPage: Error parsing downloaded descriptor file"},
        {"huge", 200, 0, std::string(300'000, ' ') + Descriptor(1, kThree), false, "MoreAppsPage: LumoWebRequest error: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::PromoTestWorld fresh;
        std::string error;
        if (c.refused)
            eng::BuildSettings::Override("promo.moreAppsUrl", eng::test::LoopbackServer::RefusingUrl("/adsMore.json"), error);
        else
            fresh.server.Serve("/adsMore.json", c.body, c.status, c.delayMs);
        // The icons are available in each case, so a failure can only come from the descriptor.
        fresh.ServePictures({"puppy", "parrot", "hamster"});
        // The folder's file names are recorded before the page exists and compared once the
        // failure has played out.
        const auto before = fresh.Files();
        // Cleared so that a warning logged by the previous case cannot pass for this one.
        eng::Log::ClearCaptured();

        auto* page = eng::GameObject::Create("MoreApps");
        auto* view = page->AddComponent<MoreAppsListView>();
        auto* builtIn = page->AddComponent<BuiltInAppList>();
        builtIn->names = {"Built-in Fox"};
        builtIn->ids = {"com.pawvella.fox"};
        page->AddComponent<MoreAppsHandler>();
        // Allows more time than the slow reply's 1.2 seconds, so a late answer would still show up
        // in the checks.
        fresh.Settle(3);

        EXPECT_EQ(view->Count(), 1);
        EXPECT_EQ(view->items()[0].appName, "Built-in Fox");
        EXPECT_EQ(fresh.Files(), before);
        // A failed refresh must not record the day, or it would pass for a successful one.
        EXPECT_FALSE(eng::PlayerPrefs::HasKey("UpdateAdsMoreTime"));
        EXPECT_TRUE(eng::Log::ContainsFragment(c.warning));
    }
}

TEST_F(MoreAppsHandlerTest, TheSameVersionTouchesNeitherCacheNorIconsNorDay) {
    // Day 60 is 1 March, so on day 69 a refresh is due.
    CacheVersion2(60);
    const std::string cached = world.Read("adsMore.json");
    const std::string icon = world.Read("puppy.png");
    // Same version number but different content, so a wrongly accepted reply would show in the
    // titles, the files and the icons.
    world.server.Serve("/adsMore.json", Descriptor(2, {{"Other", "com.pawvella.other", "other"}}));
    world.ServePictures({"other"});
    MakePage();
    world.Settle();

    EXPECT_EQ(world.server.Hits("/adsMore.json"), 1) << "a later day refreshes once";
    EXPECT_EQ(world.Read("adsMore.json"), cached);
    EXPECT_EQ(world.Read("puppy.png"), icon);
    EXPECT_FALSE(world.Has("other.png"));
    // The day stays at 60 because it is recorded with a replacement, not with each check.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("UpdateAdsMoreTime"), 60);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Puppy", "Parrot", "Hamster"}));
    EXPECT_TRUE(eng::Log::Contains("MoreAppsPage: Downloaded version is not new."));
}

TEST_F(MoreAppsHandlerTest, ANewerVersionReplacesTheCacheAndFetchesEveryIconAgain) {
    CacheVersion2(60);
    // Files under these names are deleted when a new descriptor is taken, although neither
    // descriptor mentions them.
    world.Write("MoreAppIcon_1.png", "old");
    world.Write("MoreAppIcon_2.png", "old");
    // The icon name is the same as in the cache. A page that skipped files it already has would
    // keep the old picture.
    const std::string newer = Descriptor(3, {{"Puppy 2", "com.pawvella.puppy", "puppy"}});
    world.server.Serve("/adsMore.json", newer);
    world.ServePictures({"puppy"});
    MakePage();
    world.Settle();

    EXPECT_EQ(world.Read("adsMore.json"), newer);
    EXPECT_EQ(world.server.Hits("/img/puppy"), 1) << "replacement downloads the icon although it is cached";
    EXPECT_TRUE(world.IsJpeg("puppy.png"));
    EXPECT_FALSE(world.Has("MoreAppIcon_1.png"));
    EXPECT_FALSE(world.Has("MoreAppIcon_2.png"));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Puppy 2"}));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("UpdateAdsMoreTime"), 69);
}

TEST_F(MoreAppsHandlerTest, OnTheSameDayTheCacheIsShownWithoutAsking) {
    CacheVersion2(69);
    // Version 9 would win over the cached 2 if the page asked, so the unchanged titles and zero
    // hits show that it did not.
    world.server.Serve("/adsMore.json", Descriptor(9, kThree));
    MakePage();
    world.Settle();
    EXPECT_EQ(world.server.TotalHits(), 0);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Puppy", "Parrot", "Hamster"}));
    // The check counts as done even though no request was made.
    EXPECT_TRUE(MoreAppsHandler::_updatesChecked);
}

TEST_F(MoreAppsHandlerTest, AnEmptyListWritesTheCacheAndClearsNothing) {
    // An empty list is still a valid descriptor and is cached, unlike in the promotion window.
    // With no entries to put in their place, the built-in ones stay.
    const std::string empty = Descriptor(1, {});
    world.server.Serve("/adsMore.json", empty);
    MakePage(true);
    world.Settle();
    EXPECT_EQ(world.Read("adsMore.json"), empty);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Built-in Fox"}));
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(MoreAppsHandlerTest, WithNothingToListTheButtonStaysHidden) {
    world.server.Serve("/adsMore.json", Descriptor(1, {}));
    // With neither built-in nor downloaded entries there is nothing to open the page for.
    MakePage(false);
    world.Settle();
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(MoreAppsHandlerTest, AFailedIconLeavesItsEntryOutWithoutAGap) {
    world.server.Serve("/adsMore.json", Descriptor(1, kThree));
    world.ServePictures({"puppy", "hamster"});
    world.server.Serve("/img/parrot", std::string("not a picture"));
    MakePage();
    world.Settle();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Puppy", "Hamster"}));
    EXPECT_FALSE(world.Has("parrot.png"));
    EXPECT_TRUE(eng::Log::Contains("MoreAppsPage: Failded to load image"));
    EXPECT_TRUE(eng::Log::ContainsFragment("not an image")) << "the page decodes what the request handed over";
}

// An icon name becomes part of a file name, so it must be a plain name. The cases cover a parent
// path, an absolute path, a colon, a backslash and a bare double dot, followed by one acceptable
// name to show that the rest of the list still loads.
TEST_F(MoreAppsHandlerTest, IconNamesThatCouldLeaveTheDataFolderAreRefused) {
    world.server.Serve("/adsMore.json",
                       Descriptor(1, {{"Up", "a.up", "../escape"},
                                      {"Abs", "a.abs", "/tmp/abs-pawvella-test"},
                                      {"Url", "a.url", "http:evil"},
                                      {"Sub", "a.sub", "sub\\\\dir"},
                                      {"Dots", "a.dots", ".."},
                                      {"Good", "a.good", "good"}}));
    world.ServePictures({"good"});
    MakePage();
    world.Settle();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Good"}));
    EXPECT_EQ(world.Files(), (std::set<std::string>{"adsMore.json", "good.png"}));
    EXPECT_FALSE(world.EscapedAny({"escape", "abs-pawvella-test", "evil"}));
    // One request for the descriptor and one for the good icon make 2. Refused names are dropped
    // before anything is requested for them.
    EXPECT_EQ(world.server.TotalHits(), 2) << "only the descriptor and the good icon are fetched";
    EXPECT_TRUE(eng::Log::ContainsFragment("refused icon name \"../escape\""));
}

TEST_F(MoreAppsHandlerTest, AnUnreadableCacheCountsAsOlderThanAnyDownload) {
    world.Write("adsMore.json", "{ broken");
    world.server.Serve("/adsMore.json", Descriptor(1, kThree));
    world.ServePictures({"puppy", "parrot", "hamster"});
    auto* handler = MakePage();
    world.Settle();
    EXPECT_EQ(world.server.TotalHits(), 0) << "an unreadable cache attempts no daily refresh";
    EXPECT_TRUE(eng::Log::ContainsFragment("MoreAppsPage: Json parse error"));
    EXPECT_TRUE(eng::Log::Contains("MoreAppsPage: desciptor is NULL"));

    // The check is started by hand because the page did not start one itself. The broken cache has
    // no version to compare, so even version 1 replaces it.
    handler->StartCoroutine(handler->CheckForUpdates());
    world.Settle();
    EXPECT_EQ(world.Read("adsMore.json"), Descriptor(1, kThree));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Puppy", "Parrot", "Hamster"}));
}

TEST_F(MoreAppsHandlerTest, ThePanelOpensAndClosesWithTheCloseTimeRecorded) {
    world.server.Serve("/adsMore.json", Descriptor(1, {}));
    auto* handler = MakePage();
    world.harness.RunFor(1.0f);
    // Closed by hand first, so that ShowMoreApp has to be what opens it.
    panel->SetActive(false);
    handler->ShowMoreApp();
    EXPECT_TRUE(panel->activeSelf());
    handler->HideMoreApp();
    EXPECT_FALSE(panel->activeSelf());
    // No frame runs between closing and this check, so the recorded time must match the current
    // one apart from rounding.
    EXPECT_NEAR(PlayerPrefsKey::MoreCloseTime, eng::Time::time(), 1e-4);
}

}  // namespace
}  // namespace cat
