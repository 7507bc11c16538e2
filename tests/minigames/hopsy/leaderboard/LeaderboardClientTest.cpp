// The hopping game's leaderboard against the real board service on loopback: the panel opened
// from the home screen, names chosen, the list filled, and every way a board can fail.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/BuildSettings.h"
#include "engine/io/PlayerPrefs.h"
#include "minigames/hopsy/leaderboard/LeaderboardManager.h"
#include "minigames/hopsy/leaderboard/LeaderboardViewController.h"
#include "minigames/hopsy/leaderboard/PlayerLeaderboardDataComparer.h"
#include "minigames/hopsy/services/StoredKeys.h"
#include "minigames/hopsy/views/HomeViewController.h"
#include "tests/app/leaderboard/BoardTestServer.h"
#include "tests/minigames/hopsy/HopsyScenes.h"
#include "tests/support/LoopbackServer.h"

namespace Tidewell::test {
namespace {

using app::leaderboard::test::BoardTestServer;
using app::leaderboard::test::kReadCode;
using app::leaderboard::test::kWriteCode;

const std::string kPanel = "HopsyViews/Home/Leaderboard";
const std::string kCard = kPanel + "/Card";

// Entries with distinct levels: "Player" + letters, level = count - i (so "Playera" leads).
std::string PlayerName(int i) {
    std::string name = "Player";
    name += static_cast<char>('a' + i / 26);
    name += static_cast<char>('a' + i % 26);
    return name;
}

class LeaderboardClient : public HopsyScenes {
protected:
    void PointAt(const std::string& base, const std::string& write = kWriteCode, const std::string& read = kReadCode) {
        std::string error;
        ASSERT_TRUE(eng::BuildSettings::Override(LeaderboardManager::kBaseUrlSetting, base, error)) << error;
        ASSERT_TRUE(eng::BuildSettings::Override(LeaderboardManager::kPrivateCodeSetting, write, error)) << error;
        ASSERT_TRUE(eng::BuildSettings::Override(LeaderboardManager::kPublicCodeSetting, read, error)) << error;
    }
    void PointAtBoard() { PointAt(board.BaseUrl()); }
    void Seed(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(board.Get(board.AddPath(PlayerName(i), std::to_string(count - i))).status, 200);
    }

    LeaderboardViewController& View() { return Get<LeaderboardViewController>(kPanel); }
    LeaderboardManager& Manager() { return *Services().LeaderboardManager(); }
    void OpenBoard() { Get<HomeViewController>("HopsyViews/Home").LeaderboardBtn(); }
    bool WaitFor(const std::function<bool()>& done, float seconds = 10) { return h.RunUntilRealtime(done, seconds); }
    int RowsShown() {
        int shown = 0;
        for (auto& row : View().listLeaderboardItemControl)
            if (row && row->gameObject().activeSelf()) ++shown;
        return shown;
    }
    void Confirm(const std::string& typed) {
        View().usernameInputField->text(typed);
        View().ConfirmBtn();
    }
    std::string ErrorShown() { return Shown(kCard + "/ErrorText") ? TextOf(kCard + "/ErrorText") : std::string(); }
    static std::string StoredName() { return eng::PlayerPrefs::GetString(StoredKeys::SAVED_USER_NAME_PPK, ""); }

    BoardTestServer board;
};

TEST_F(LeaderboardClient, WithoutABoardSetThePanelShowsNoConnection) {
    Open("Hopsy_Home");
    OpenBoard();
    h.Step();
    EXPECT_TRUE(Shown(kCard + "/NoConnection"));
    EXPECT_FALSE(Shown(kCard + "/SetUsername"));
    EXPECT_FALSE(Shown(kCard + "/List"));
    EXPECT_TRUE(eng::Log::ContainsFragment("the leaderboard is offline"));
}

TEST_F(LeaderboardClient, ABoardThatCannotBeReachedShowsNoConnection) {
    PointAt(eng::test::LoopbackServer::RefusingUrl("/lb/"));
    Open("Hopsy_Home");
    OpenBoard();
    ASSERT_TRUE(WaitFor([&] { return Shown(kCard + "/NoConnection"); }));
    EXPECT_FALSE(Shown(kCard + "/SetUsername"));
}

TEST_F(LeaderboardClient, NamesTheRuleRefusesAskForAnother) {
    PointAtBoard();
    Open("Hopsy_Home");
    OpenBoard();
    ASSERT_TRUE(WaitFor([&] { return Shown(kCard + "/SetUsername"); }));
    for (const char* typed : {"7up", "A", " A ", "Ann|99", "Ann\tLee", "abcdefghijklmnopqrstuvwxy"}) {
        Confirm(typed);
        EXPECT_EQ(ErrorShown(), "Please Choose A Different Username !") << typed;
        EXPECT_EQ(StoredName(), "") << typed;
    }
    EXPECT_EQ(board.Board(), "") << "nothing reached the board";
}

TEST_F(LeaderboardClient, AChosenNameIsStoredPublishedAndListed) {
    PointAtBoard();
    Seed(3);
    eng::PlayerPrefs::SetInt(StoredKeys::SAVED_LEVEL_PPK, 2);
    Open("Hopsy_Home");
    OpenBoard();
    ASSERT_TRUE(WaitFor([&] { return Shown(kCard + "/SetUsername"); }));
    Confirm("  Ann Lee ");
    EXPECT_EQ(View().usernameInputField->text(), "Ann Lee") << "trimmed and written back";
    View().ConfirmBtn();  // pressed again while the board is asked: no second check
    ASSERT_TRUE(WaitFor([&] { return RowsShown() == 4; }));
    auto log = board.Log();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("add-pipe") != std::string::npos; }), 4)
        << "three seeded entries and one upload, not two";
    EXPECT_EQ(StoredName(), "Ann Lee");
    EXPECT_EQ(board.Board(), "Playeraa|3\nPlayerab|2\nAnn Lee|2\nPlayerac|1\n");
    EXPECT_FALSE(Shown(kCard + "/SetUsername"));
    EXPECT_TRUE(Shown(kCard + "/List"));
    EXPECT_EQ(ErrorShown(), "");
    EXPECT_EQ(TextOf(kCard + "/List/LocalUser/Name"), "3. Ann Lee");
    EXPECT_EQ(TextOf(kCard + "/List/LocalUser/Level"), "Level: 2");
}

TEST_F(LeaderboardClient, ANameAlreadyOnTheBoardIsRefused) {
    PointAtBoard();
    ASSERT_EQ(board.Get(board.AddPath("J.R", "9")).status, 200);
    Open("Hopsy_Home");
    OpenBoard();
    ASSERT_TRUE(WaitFor([&] { return Shown(kCard + "/SetUsername"); }));
    Confirm("J.R");
    ASSERT_TRUE(WaitFor([&] { return !ErrorShown().empty(); }));
    EXPECT_EQ(ErrorShown(), "The Username Already Exists !");
    EXPECT_EQ(StoredName(), "");
}

TEST_F(LeaderboardClient, ThirtyFiveEntriesShowTwentyRowsOrAllOfThem) {
    PointAtBoard();
    Seed(35);
    eng::PlayerPrefs::SetString(StoredKeys::SAVED_USER_NAME_PPK, PlayerName(29));
    for (int maxUser : {20, -1}) {
        SCOPED_TRACE(maxUser);
        Open("Hopsy_Home");
        Manager().maxUser = maxUser;
        OpenBoard();
        const int expected = maxUser == -1 ? 35 : 20;
        ASSERT_TRUE(WaitFor([&] { return RowsShown() == expected; }));
        h.RunFor(0.5f);
        EXPECT_EQ(RowsShown(), expected);
        auto& first = *View().listLeaderboardItemControl.front();
        EXPECT_EQ(first.usernameTxt->text, "1. Playeraa");
        EXPECT_EQ(first.levelTxt->text, "Level: 35");
        // The user's entry is 30th: on the line only when its row is shown.
        EXPECT_EQ(TextOf(kCard + "/List/LocalUser/Name"), maxUser == -1 ? "30. " + PlayerName(29) : "");
        EXPECT_EQ(TextOf(kCard + "/List/LocalUser/Level"), maxUser == -1 ? "Level: 6" : "");
        View().CloseBtn();
    }
}

TEST_F(LeaderboardClient, RowsArriveOneEveryFiftiethOfASecond) {
    PointAtBoard();
    Seed(10);
    eng::PlayerPrefs::SetString(StoredKeys::SAVED_USER_NAME_PPK, "Nobody");
    Open("Hopsy_Home");
    OpenBoard();
    ASSERT_TRUE(WaitFor([&] { return RowsShown() == 1; }));
    h.RunFor(0.05f * 4 + 0.001f);
    EXPECT_EQ(RowsShown(), 5);
}

TEST_F(LeaderboardClient, AFailedDownloadLogsAndLeavesTheListEmptyAndTheNameWaiting) {
    PointAt(board.BaseUrl(), kWriteCode, "ffffffffffffffffffffffff");
    Open("Hopsy_Home");
    OpenBoard();
    ASSERT_TRUE(WaitFor([&] { return Shown(kCard + "/SetUsername"); }));
    Confirm("Ann Lee");
    ASSERT_TRUE(WaitFor([&] { return eng::Log::ContainsFragment("Error downloading: "); }));
    EXPECT_TRUE(eng::Log::ContainsFragment("Error downloading: HTTP/1.1 403"));
    h.RunFor(0.5f);
    EXPECT_EQ(StoredName(), "") << "the confirmation waits for an answer it never gets";
    EXPECT_TRUE(Shown(kCard + "/SetUsername"));
    EXPECT_EQ(ErrorShown(), "");
    EXPECT_EQ(RowsShown(), 0);
}

TEST_F(LeaderboardClient, AMalformedReplyLineEndsTheDownload) {
    eng::test::LoopbackServer service;
    service.Serve("/lb/", "ok");
    service.Serve("/lb/" + kReadCode + "/pipe", "Ann|3\nBob\nCid|4\n");
    PointAt(service.BaseUrl() + "lb/");
    eng::PlayerPrefs::SetString(StoredKeys::SAVED_USER_NAME_PPK, "Ann");
    Open("Hopsy_Home");
    OpenBoard();
    ASSERT_TRUE(WaitFor([&] { return eng::Log::ContainsFragment("Error downloading: "); }));
    EXPECT_TRUE(eng::Log::ContainsFragment("Error downloading: line 2 has no level"));
    h.RunFor(0.3f);
    EXPECT_EQ(RowsShown(), 0);
    EXPECT_EQ(TextOf(kCard + "/List/LocalUser/Name"), "");
}

TEST_F(LeaderboardClient, TheHomeScreenPublishesTheSavedLevelOfAStoredName) {
    PointAtBoard();
    eng::PlayerPrefs::SetString(StoredKeys::SAVED_USER_NAME_PPK, "Kit Cat");
    eng::PlayerPrefs::SetInt(StoredKeys::SAVED_LEVEL_PPK, 7);
    Open("Hopsy_Home");
    ASSERT_TRUE(WaitFor([&] { return eng::Log::ContainsFragment("Kit Cat published at level 7"); }));
    EXPECT_EQ(board.Board(), "Kit Cat|7\n");
}

TEST_F(LeaderboardClient, AnEntryTheBoardRefusesIsSaidSo) {
    auto options = BoardTestServer::Options();
    options.maxEntries = 1;
    board.server->Stop();
    BoardTestServer full(options);
    ASSERT_EQ(full.Get(full.AddPath("Bob", "3")).status, 200);
    PointAt(full.BaseUrl());
    Open("Hopsy_Home");
    OpenBoard();
    ASSERT_TRUE(WaitFor([&] { return Shown(kCard + "/SetUsername"); }));
    Confirm("Ann Lee");
    ASSERT_TRUE(WaitFor([&] { return !ErrorShown().empty(); }));
    EXPECT_EQ(ErrorShown(), "The leaderboard did not take your entry: HTTP 507: the board is full");
    EXPECT_TRUE(eng::Log::ContainsFragment("the board did not take Ann Lee at level 1"));
    ASSERT_TRUE(WaitFor([&] { return RowsShown() == 1; }));
}

TEST_F(LeaderboardClient, NoLogLineShowsACode) {
    PointAtBoard();
    eng::PlayerPrefs::SetString(StoredKeys::SAVED_USER_NAME_PPK, "Kit Cat");
    Open("Hopsy_Home");
    // The home screen publishes the saved level as it opens; the list read only sees the entry
    // once that has reached the board.
    ASSERT_TRUE(WaitFor([&] { return board.Board() == "Kit Cat|1\n"; }));
    OpenBoard();
    ASSERT_TRUE(WaitFor([&] { return RowsShown() == 1; }));
    for (const eng::LogEntry& entry : eng::Log::Captured()) {
        EXPECT_EQ(entry.text.find(kWriteCode), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find(kReadCode), std::string::npos) << entry.text;
    }
}

TEST(LeaderboardConvertData, ReadsNameAndLevelOfEachLineHighestFirst) {
    std::string error;
    auto entries = LeaderboardManager::ConvertData("Bob|3|x|y\n\nAnn Lee|12\nCid|-1\n", error);
    ASSERT_TRUE(entries) << error;
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].Name(), "Ann Lee");
    EXPECT_EQ((*entries)[0].Level(), 12);
    EXPECT_EQ((*entries)[1].Name(), "Bob");
    EXPECT_EQ((*entries)[2].Level(), -1);
    EXPECT_EQ(LeaderboardManager::ConvertData("", error)->size(), 0u);
    EXPECT_EQ(LeaderboardManager::ConvertData("Ann|3\r\nBob|4\r\n", error)->front().Name(), "Bob");
    for (const char* bad : {"Ann\n", "Ann|\n", "Ann|x\n", "Ann|3.5\n", "Ann|99999999999\n"}) {
        EXPECT_FALSE(LeaderboardManager::ConvertData(bad, error)) << bad;
    }
}

TEST(LeaderboardConvertData, TheComparerPutsHigherLevelsFirst) {
    PlayerLeaderboardData low("a", 1), high("b", 5);
    EXPECT_EQ(PlayerLeaderboardDataComparer::Compare(low, high), 1);
    EXPECT_EQ(PlayerLeaderboardDataComparer::Compare(high, low), -1);
    EXPECT_EQ(PlayerLeaderboardDataComparer::Compare(low, low), 0);
}

}  // namespace
}  // namespace Tidewell::test
