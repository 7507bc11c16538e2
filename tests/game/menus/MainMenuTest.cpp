// The main menu: what starting it does, the back key closing one thing at a time in its order,
// the pausing panels giving the time back on every way out, and the panels' banner.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "tests/game/menus/MainMenuFixture.h"

namespace cat::test {
namespace {

using MainMenu = MainMenuFixture;

TEST_F(MainMenu, StartingRunsTheGameShowsTheBannerAndPulsesTheWalkButtonUntilFirstUsed) {
    // The clock is stopped before the first step, so the 1 checked below has to be written by
    // something that runs during these two steps; starting from a scale of 1, the check would pass
    // even if the menu did nothing.
    eng::Time::timeScale(0);
    h.Step(2);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(manager->IsLowerBanner) << "the banner at the menu's lower-centre anchor";
    EXPECT_TRUE(pulse->enabled()) << "the walk button has never been used";
    EXPECT_EQ(UIOutDoor::instance.get(), menu);
}

TEST_F(MainMenu, AWalkButtonUsedBeforeDoesNotPulse) {
    // The key is written before the first step because the menu decides about the pulse as it
    // starts. The fixture already switches the pulse off, so the check below shows the start
    // leaving it alone, while the test above shows the same start switching it on.
    eng::PlayerPrefs::SetInt("HaveEnterWalk", 1);
    h.Step(2);
    EXPECT_FALSE(pulse->enabled());
}

// Which item each press of the back key closes, with several open at once.
struct BackKeyCase {
    // Names understood by Item(). The closed name must be one of them, or the test would only
    // check that everything stayed open.
    std::vector<std::string> open;
    std::string closed;  // the one item the press closes
    // GoogleTest finds this friend through the argument's type and uses it in failure messages, so
    // the last case reads "2 open, MoreAppPanel".
    friend void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.open.size() << " open, " << c.closed; }
};

class MainMenuBackKey : public MainMenuFixture, public ::testing::WithParamInterface<BackKeyCase> {
protected:
    // Three of the items belong to other components and are picked by name here; the four menu
    // panels are matched by the object name the fixture gave them. A new item the back key can
    // close needs an entry here before a case can use it.
    eng::GameObject* Item(const std::string& name) {
        if (name == "MixerPanel") return mixer->MixerPanel.get();
        if (name == "ScreenShotPanel") return photo->ScreenShotPanel.get();
        if (name == "MoreAppsPage") return MoreAppsHandler::Instance->_moreAppsPanel.get();
        for (eng::GameObject* panel : {menu->MoreAppPanel.get(), menu->RatePanel.get(), menu->DownLoadPanel.get(),
                                       menu->ExitPanel.get()})
            if (panel->name() == name) return panel;
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
};

TEST_P(MainMenuBackKey, ClosesOnlyTheFirstOpenItemInTheListOrder) {
    h.Step(2);
    // The active flags are set directly instead of through the menu's Show methods, so several
    // items can be open together and none of those methods' side effects, such as stopping the
    // time, comes into play.
    for (const std::string& name : GetParam().open) Item(name)->SetActive(true);
    PressBack();
    // All the opened items are checked, so a press that closes two or none fails as well. With
    // MoreAppsPage and MixerPanel open and MoreAppsPage expected to close, the flags must read
    // false and true.
    for (const std::string& name : GetParam().open)
        EXPECT_EQ(Item(name)->activeSelf(), name != GetParam().closed) << name;
}

// Each of the first seven cases leaves out the item that the case before it closed, which fixes
// the whole order: MoreAppPanel, RatePanel, DownLoadPanel, ExitPanel, ScreenShotPanel,
// MoreAppsPage, MixerPanel. The last case names the later item first, to show that the order comes
// from the menu and not from the order in which things were opened.
INSTANTIATE_TEST_SUITE_P(
    Order, MainMenuBackKey,
    ::testing::Values(BackKeyCase{{"MoreAppPanel", "RatePanel", "DownLoadPanel", "ExitPanel", "ScreenShotPanel",
                                   "MoreAppsPage", "MixerPanel"},
                                  "MoreAppPanel"},
                      BackKeyCase{{"RatePanel", "DownLoadPanel", "ExitPanel", "MixerPanel"}, "RatePanel"},
                      BackKeyCase{{"DownLoadPanel", "ExitPanel", "MixerPanel"}, "DownLoadPanel"},
                      BackKeyCase{{"ExitPanel", "ScreenShotPanel", "MixerPanel"}, "ExitPanel"},
                      BackKeyCase{{"ScreenShotPanel", "MoreAppsPage", "MixerPanel"}, "ScreenShotPanel"},
                      BackKeyCase{{"MoreAppsPage", "MixerPanel"}, "MoreAppsPage"},
                      BackKeyCase{{"MixerPanel"}, "MixerPanel"},
                      BackKeyCase{{"MixerPanel", "MoreAppPanel"}, "MoreAppPanel"}));

TEST_F(MainMenu, TheBackKeyWithNothingOpenOffersTheExitPanelAndPausesTheGame) {
    h.Step(2);
    // PressBack steps one frame with the key down and one after letting it go, so the second call
    // below counts as a new press and not as the same key still held.
    PressBack();
    EXPECT_TRUE(menu->ExitPanel->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FALSE(BannerShown());
    PressBack();
    EXPECT_FALSE(menu->ExitPanel->activeSelf()) << "a second press closes it again";
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(manager->IsLowerBanner);
}

// Every way out of the two pausing panels.
struct WayOut {
    const char* name;
    // Picks both the method that opens the panel and the panel whose state is checked afterwards.
    bool ratePanel;  // else the exit panel
    // Takes the fixture, so that a way out can call the menu or press the back key; the lambdas
    // are made outside any test and have no fixture of their own.
    std::function<void(MainMenuFixture&)> leave;
    friend void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }
};

// A parameterised fixture has one parameter type, so these cases need a class apart from
// MainMenuBackKey.
class MainMenuPausingPanels : public MainMenuFixture, public ::testing::WithParamInterface<WayOut> {};

TEST_P(MainMenuPausingPanels, RestoreTheTimeScaleOnEveryWayOut) {
    h.Step(2);
    const WayOut& way = GetParam();
    if (way.ratePanel)
        menu->ShowRatePanel();
    else
        menu->ShowExitPanel();
    eng::GameObject* panel = way.ratePanel ? menu->RatePanel.get() : menu->ExitPanel.get();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FALSE(BannerShown());
    // Frames go on running at time scale 0 and add nothing to the game time, so the two readings
    // can be compared exactly. The same holds for the back-key cases, which have to work while the
    // time is stopped.
    const float before = eng::Time::time();
    h.Step(10);
    EXPECT_EQ(eng::Time::time(), before) << "the game stands still while the panel is open";

    way.leave(*this);
    EXPECT_EQ(eng::Time::timeScale(), 1) << way.name;
    // Leaving through Exit quits the app, so only the time scale is checked for it. The name is
    // turned into a string because comparing two character pointers would compare addresses, not
    // text.
    if (std::string(way.name) != "Exit") {
        EXPECT_FALSE(panel->activeSelf()) << way.name;
        EXPECT_TRUE(manager->IsLowerBanner) << way.name;
    }
}

// The final lambda makes each name part of a test's name, so a name must be unique here and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, MainMenuPausingPanels,
    ::testing::Values(WayOut{"CloseRatePanel", true, [](MainMenuFixture& f) { f.menu->CloseRatePanel(); }},
                      WayOut{"Rate", true, [](MainMenuFixture& f) { f.menu->Rate(); }},
                      WayOut{"Share", true, [](MainMenuFixture& f) { f.menu->Share(); }},
                      WayOut{"BackKeyOnRate", true, [](MainMenuFixture& f) { f.PressBack(); }},
                      WayOut{"HideExitPanel", false, [](MainMenuFixture& f) { f.menu->HideExitPanel(); }},
                      WayOut{"BackKeyOnExit", false, [](MainMenuFixture& f) { f.PressBack(); }},
                      WayOut{"Exit", false, [](MainMenuFixture& f) { f.menu->Exit(); }}),
    [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

TEST_F(MainMenu, ExitAsksTheAppToQuit) {
    h.Step(2);
    menu->ShowExitPanel();
    menu->Exit();
    // Quitting is only recorded by the harness, which lets the test go on and ask about it.
    EXPECT_TRUE(h.app().quitRequested());
}

TEST_F(MainMenu, TheMoreAppsPanelHidesTheBannerWhileOpen) {
    h.Step(2);
    menu->ShowMoreApp();
    EXPECT_TRUE(menu->MoreAppPanel->activeSelf());
    EXPECT_FALSE(BannerShown());
    menu->CloseMoreApp();
    EXPECT_FALSE(menu->MoreAppPanel->activeSelf());
    EXPECT_TRUE(manager->IsLowerBanner);
}

TEST_F(MainMenu, TheMoreAppsPanelStaysShutDuringACaptureAndWhileThePhotoIsPreviewed) {
    h.Step(2);
    // Each obstacle is tried alone and then both are cleared. The last call opens the panel, which
    // proves that the earlier refusals came from the capture and the preview and not from a panel
    // that cannot open at all.
    photo->IsTakeShot = true;
    menu->ShowMoreApp();
    EXPECT_FALSE(menu->MoreAppPanel->activeSelf());
    // A refused call has to give up before it touches the banner, or the banner would be gone with
    // no panel to bring it back.
    EXPECT_TRUE(manager->IsLowerBanner) << "nothing happened";
    photo->IsTakeShot = false;
    photo->ScreenShotPanel->SetActive(true);
    menu->ShowMoreApp();
    EXPECT_FALSE(menu->MoreAppPanel->activeSelf());
    photo->ScreenShotPanel->SetActive(false);
    menu->ShowMoreApp();
    EXPECT_TRUE(menu->MoreAppPanel->activeSelf());
}

TEST_F(MainMenu, RateDownloadAndShareHandTheStoreLinksAndTheInvitationToTheSystem) {
    h.Step(2);
    menu->ShowRatePanel();
    menu->Rate();
    // DownLoad opens whatever link is stored here, while Rate uses the game's own link; the two
    // addresses are expected in the order of the calls.
    menu->CurrentLink = "market://details?id=com.pawvella.puppy";
    menu->ShowDownLoad();
    menu->DownLoad();
    EXPECT_EQ(h.platform().openedUrls,
              (std::vector<std::string>{"market://details?id=com.pawvella.cat", "market://details?id=com.pawvella.puppy"}));
    // Rate has closed the panel, so it is opened again and the last check of this test is about
    // Share.
    menu->ShowRatePanel();
    menu->Share();
    // Stops the test when nothing was shared, since the next line reads the first element.
    ASSERT_EQ(h.platform().shares.size(), 1u);
    const eng::ShareRequest& share = h.platform().shares[0];
    EXPECT_EQ(share.text, "I find a cool Talking Game, the link is market://details?id=com.pawvella.cat . Wish play with "
                          "you.Come join me! ");
    EXPECT_EQ(share.subject, "Pawvella");
    EXPECT_EQ(share.chooserTitle, "Share via...");
    EXPECT_TRUE(share.png.empty());
    EXPECT_FALSE(menu->RatePanel->activeSelf());
}

TEST_F(MainMenu, SpecialActionsSwapTheMainPanelForTheActionPanelAndBack) {
    h.Step(2);
    menu->EnterAction();
    EXPECT_FALSE(menu->MainPanel->activeSelf());
    EXPECT_TRUE(menu->ExitActionPanel->activeSelf());
    menu->ExitAction();
    EXPECT_TRUE(menu->MainPanel->activeSelf());
    EXPECT_FALSE(menu->ExitActionPanel->activeSelf());
}

TEST_F(MainMenu, TheVoicePanelsCloseShowsTheBannerAtTheMenusAnchor) {
    // Set before the first step, because the start already shows the banner at this anchor. The
    // upper position is chosen since the usual one is the lower: a voice panel that brought back a
    // fixed lower banner would go unnoticed there.
    menu->BannerAnchor = eng::TextAnchor::UpperCenter;
    h.Step(2);
    EXPECT_TRUE(manager->IsUpperBanner);
    mixer->ShowPanel();
    EXPECT_FALSE(BannerShown());
    mixer->HidePanel();
    EXPECT_TRUE(manager->IsUpperBanner);
    EXPECT_FALSE(manager->IsLowerBanner) << "not the fixed lower banner";
}

}  // namespace
}  // namespace cat::test
