// The promotion window against a real loopback server: first run, showing, spacing of shows,
// rotation, refresh days and versions, and the descriptors that leave nothing to promote.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/GameComponents.h"
#include "game/promo/CrossPromoController.h"
#include "game/startup/PlayerPrefsKey.h"
#include "tests/game/promo/PromoTestWorld.h"

namespace cat {
namespace {

using test::Descriptor;
using test::Game;

// The order matters because AdsFullIndex counts from zero into this list: 0 is Puppy and 1 is
// Parrot.
const std::vector<Game> kTwo{{"Puppy", "com.pawvella.puppy", "puppy.jpg"}, {"Parrot", "com.pawvella.parrot", "parrot.jpg"}};

// Googletest builds a new fixture for each test, so each one starts with its own PromoTestWorld.
// The expected values below rest on that world's clock standing at 10 March 2026, 10 o'clock.
class CrossPromoControllerTest : public ::testing::Test {
protected:
    // Builds a fully wired controller. Its owner stays inactive until the window, button and image
    // are assigned, so the component does not start with empty fields. Cached files, preferences
    // and served replies have to be in place before this call if the controller is to find them
    // when it starts.
    CrossPromoController* MakeController() {
        window = eng::GameObject::Create("PromoWindow");
        window->SetActive(false);
        auto* play = eng::GameObject::Create("Play")->AddComponent<eng::Button>();
        auto* owner = eng::GameObject::Create("CrossPromo");
        owner->SetActive(false);
        auto* controller = owner->AddComponent<CrossPromoController>();
        controller->PromoWindow = window;
        controller->PlayBtn = play;
        controller->PromoImage = window->AddComponent<eng::Image>();
        // A leftover click action, there so that a test can see it removed when the promotion
        // takes over the button.
        play->onClickCalls = {"Somewhere:Old.Call()"};
        owner->SetActive(true);
        return controller;
    }
    // Gives the tick count for a full hour, in the form that AdsLastShowed stores as text. Fields
    // not set here keep the defaults of DateTime.
    static int64_t TicksAt(int year, int month, int day, int hour) {
        eng::DateTime d;
        d.year = year;
        d.month = month;
        d.day = day;
        d.hour = hour;
        return d.Ticks();
    }

    test::PromoTestWorld world;
    // Null until MakeController runs. Tests that build their controller by hand leave it unused.
    eng::GameObject* window = nullptr;
};

TEST_F(CrossPromoControllerTest, AFirstRunPreparesThenShowsTheFirstApp) {
    const std::string served = Descriptor(1, kTwo);
    world.server.Serve("/adsFull.json", served);
    world.ServePictures({"puppy.jpg", "parrot.jpg"});
    auto* controller = MakeController();
    world.Settle();

    ASSERT_TRUE(controller->CrossPromoLoaded());
    EXPECT_EQ(world.Read("adsFull.json"), served);
    EXPECT_TRUE(world.IsJpeg("puppy.jpg"));
    EXPECT_FALSE(world.Has("parrot.jpg")) << "only the entry to promote is fetched";
    // Day of the year for 10 March: 31 + 28 + 10 = 69. The year is kept under its own key.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("UpdateAdsFullTime"), 69);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("UpdateAdsFullYear"), 2026);

    // No earlier show is on record, so the twelve-hour spacing does not hold back the first one.
    ASSERT_TRUE(controller->CanShowAds(12));
    controller->ShowPromoWindow();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("FirstShowCross"), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetString("AdsLastShowed"), std::to_string(TicksAt(2026, 3, 10, 10)));
    // Showing Puppy moves the index on to Parrot, the entry for the next preparation.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("AdsFullIndex"), 1);
    EXPECT_TRUE(PlayerPrefsKey::IsShowNetMore);
    // A prepared promotion is used up by being shown.
    EXPECT_FALSE(controller->CrossPromoLoaded());
    EXPECT_NE(controller->PromoImage->sprite, nullptr);

    controller->PlayBtn->Press();
    EXPECT_TRUE(controller->PlayBtn->onClickCalls.empty()) << "earlier click actions are removed";
    // Comparing the whole list also proves that one press opens exactly one page.
    EXPECT_EQ(world.harness.platform().openedUrls, (std::vector<std::string>{"market://details?id=com.pawvella.puppy"}));

    controller->HidePromoWindow();
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(CrossPromoControllerTest, ShowsAreHoursApartAndAClockSetBackCountsAsNoTime) {
    auto* controller = MakeController();
    world.Settle(0.2f);
    // With a first show on record, the time since AdsLastShowed decides the answer.
    eng::PlayerPrefs::SetInt("FirstShowCross", 1);
    eng::PlayerPrefs::SetString("AdsLastShowed", std::to_string(TicksAt(2026, 3, 10, 0)));
    struct Case {
        int day, hour;
        bool allowed;
    };
    // The last show was at midnight on 10 March. Eleven hours later is too soon, twelve is just
    // enough, and 33 hours spans a change of day. 23:00 on 9 March lies an hour before the show
    // and counts as zero time, so it is refused.
    for (const Case c : {Case{10, 11, false}, Case{10, 12, true}, Case{11, 9, true}, Case{9, 23, false}}) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour));
        world.SetDate(2026, 3, c.day, c.hour);
        EXPECT_EQ(controller->CanShowAds(12), c.allowed);
    }
    EXPECT_TRUE(eng::Log::Contains("tickeScend = 0"));
}

TEST_F(CrossPromoControllerTest, TheRotationWrapsAfterTheLastEntry) {
    world.Write("adsFull.json", Descriptor(1, kTwo));
    world.ServePictures({"puppy.jpg", "parrot.jpg"});
    // The index, the cache and today's refresh date are all stored before the controller starts,
    // so it goes straight to the second entry without asking the server.
    eng::PlayerPrefs::SetInt("AdsFullIndex", 1);
    eng::PlayerPrefs::SetInt("UpdateAdsFullTime", 69);
    eng::PlayerPrefs::SetInt("UpdateAdsFullYear", 2026);
    auto* controller = MakeController();
    world.Settle();
    EXPECT_EQ(CrossPromoController::_curPromoPkg, "com.pawvella.parrot");
    ASSERT_TRUE(controller->CrossPromoLoaded());
    controller->ShowPromoWindow();
    // After index 1 of a two-entry list comes 2, which wraps to 0.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("AdsFullIndex"), 0);
    EXPECT_EQ(world.server.Hits("/adsFull.json"), 0) << "refreshed today: no download";
}

TEST_F(CrossPromoControllerTest, AOneEntryListIsStillPromoted) {
    world.server.Serve("/adsFull.json", Descriptor(1, {kTwo[0]}));
    world.ServePictures({"puppy.jpg"});
    auto* controller = MakeController();
    world.Settle();
    EXPECT_TRUE(controller->CrossPromoLoaded());
}

TEST_F(CrossPromoControllerTest, NothingToPromoteWritesNothing) {
    // Three ways to have nothing to promote: a valid descriptor with an empty list, a reply that
    // is not JSON, and JSON with a version but no list.
    for (const std::string& body : {Descriptor(1, {}), std::string("<html>oops</html>"), std::string("{\"Version\":2}")}) {
        SCOPED_TRACE(body);
        test::PromoTestWorld fresh;
        fresh.server.Serve("/adsFull.json", body);
        auto* owner = eng::GameObject::Create("CrossPromo");
        auto* controller = owner->AddComponent<CrossPromoController>();
        fresh.Settle();
        EXPECT_FALSE(controller->CrossPromoLoaded());
        // Not even the descriptor is cached, and no refresh day is recorded.
        EXPECT_TRUE(fresh.Files().empty());
        EXPECT_FALSE(eng::PlayerPrefs::HasKey("UpdateAdsFullTime"));
        // This controller has no window, button or image assigned. Showing with nothing loaded
        // must return before it needs them and must not record a first show.
        controller->ShowPromoWindow();
        EXPECT_FALSE(eng::PlayerPrefs::HasKey("FirstShowCross"));
    }
}

TEST_F(CrossPromoControllerTest, AfterLoadJsonDayDaysOnlyANewerVersionReplacesTheCache) {
    struct Case {
        int servedVersion;
        bool replaced;
    };
    // The cache holds version 1. An equal version and a lower one both leave it alone, and 2
    // replaces it.
    for (const Case c : {Case{1, false}, Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.servedVersion);
        test::PromoTestWorld fresh;
        const std::string cached = Descriptor(1, kTwo);
        fresh.Write("adsFull.json", cached);
        // The content does not matter, since the test asks only whether this file is still there
        // afterwards.
        fresh.Write("puppy.jpg", "old picture");
        eng::PlayerPrefs::SetInt("UpdateAdsFullTime", 59);  // ten days before 10 March
        eng::PlayerPrefs::SetInt("UpdateAdsFullYear", 2026);
        const std::string served =
            Descriptor(c.servedVersion, {{"Owl", "com.pawvella.owl", "owl.jpg"}, {"Fox", "com.pawvella.fox", "fox.jpg"}});
        fresh.server.Serve("/adsFull.json", served);
        // The owl picture is enough because the index starts at 0 and only the entry to promote is
        // fetched.
        fresh.ServePictures({"owl.jpg"});
        auto* promoButton = eng::GameObject::Create("PromoButton");
        promoButton->SetActive(false);
        auto* owner = eng::GameObject::Create("CrossPromo");
        owner->SetActive(false);
        owner->AddComponent<CrossPromoController>()->PromoButton = promoButton;
        owner->SetActive(true);
        fresh.Settle();

        EXPECT_EQ(fresh.server.Hits("/adsFull.json"), 1);
        // The button appears in all three cases, whether the promotion comes from the old cache or
        // the new descriptor.
        EXPECT_TRUE(promoButton->activeSelf());
        EXPECT_EQ(fresh.Read("adsFull.json"), c.replaced ? served : cached);
        EXPECT_EQ(fresh.Has("puppy.jpg"), !c.replaced) << "a replacement deletes the old pictures";
        EXPECT_EQ(fresh.Has("owl.jpg"), c.replaced);
        // The day moves to 69 only with a replacement. A download that brings nothing newer leaves
        // it at 59.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("UpdateAdsFullTime"), c.replaced ? 69 : 59);
    }
}

TEST_F(CrossPromoControllerTest, AFailedPictureMovesTheRotationOnAndShowsNothing) {
    world.server.Serve("/adsFull.json", Descriptor(1, kTwo));
    world.server.Serve("/img/puppy.jpg", std::string("broken"), 500);
    auto* controller = MakeController();
    world.Settle();
    EXPECT_FALSE(controller->CrossPromoLoaded());
    // The index has moved exactly once: a second step in this two-entry list would have wrapped it
    // back to 0.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("AdsFullIndex"), 1);
    EXPECT_TRUE(eng::Log::Contains("CrossPromo: Failded to load image"));
    controller->ShowPromoWindow();
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(CrossPromoControllerTest, ASecondControllerRemovesItself) {
    auto* first = MakeController();
    auto* second = eng::GameObject::Create("Again")->AddComponent<CrossPromoController>();
    (void)second;
    // The duplicate's removal is given two frames to take effect. Its whole object goes, not just
    // the component, which is why Find is used below.
    world.harness.Step(2);
    EXPECT_EQ(CrossPromoController::Instance.get(), first);
    EXPECT_EQ(eng::GameObject::Find("Again"), nullptr);
}

}  // namespace
}  // namespace cat

namespace cat {
namespace {

TEST(CrossPromoSceneTest, TheControllerOutlivesSceneLoadsAndItsWindowShowsOnlyInTheMainScene) {
    RegisterGameComponents();
    test::PromoTestWorld world;  // nothing is served: no promotion becomes ready
    world.harness.LoadScene("MainScene");
    world.harness.Step(2);
    // Held as a Ref so that it can be tested again after the scene change, to see whether the
    // controller is still alive.
    eng::Ref<CrossPromoController> first = CrossPromoController::Instance;
    ASSERT_TRUE(first);
    auto* canvas = first->gameObject().GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->enabled());

    eng::SceneManager::LoadScene("AnimationShowcase");
    world.harness.Step(3);
    ASSERT_TRUE(first) << "kept across scene loads";
    // The controller lives on in the other scene, but its canvas is switched off there and comes
    // back with the main scene.
    EXPECT_FALSE(canvas->enabled());

    // Loading the main scene again brings a second controller with it. The older one must stay the
    // Instance, since it is the one that holds the running state.
    eng::SceneManager::LoadScene("MainScene");
    world.harness.Step(3);
    EXPECT_EQ(CrossPromoController::Instance.get(), first.get()) << "the main scene's new copy removes itself";
    EXPECT_TRUE(canvas->enabled());
}

}  // namespace
}  // namespace cat
