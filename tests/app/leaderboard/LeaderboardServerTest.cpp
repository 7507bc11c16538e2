// The leaderboard service over real HTTP on loopback: statuses, what is stored, caps and the
// rate limit, the access log, and many clients at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "tests/app/leaderboard/BoardTestServer.h"

namespace app::leaderboard::test {
namespace {

TEST(LeaderboardServer, AnswersEachRequestWithItsStatusAndStoresOnlyWhatItTook) {
    BoardTestServer board;
    struct Case {
        std::string path;
        int status;
    };
    const Case cases[] = {
        {"/lb/", 200},
        {board.AddPath("Ann%20Lee", "12"), 200},
        {board.AddPath("J.R", "30"), 200},
        {board.AddPath("Ann%7C99", "5"), 400},      // "|" fakes a field
        {board.AddPath("Eve%0A99%7C1", "5"), 400},  // a line break fakes an entry
        {board.AddPath("%2541nn", "5"), 400},       // decoded once: "%41nn"
        {board.AddPath("Ann", "-1"), 400},
        {board.AddPath("Ann", "12345678"), 400},
        {board.AddPath("Mallory", "9", "not-the-write-code-at-all"), 403},
        {board.AddPath("Mallory", "9", kReadCode), 403},
        {board.ReadPath(kWriteCode), 403},
        {"/lb/" + kWriteCode + "/remove/Ann", 404},
        {"/admin", 404},
        {"/lb/" + kWriteCode + "/add-pipe/" + std::string(300, 'a') + "/1", 414},
    };
    for (const Case& c : cases) EXPECT_EQ(board.Get(c.path).status, c.status) << c.path;
    EXPECT_EQ(board.Board(), "J.R|30\nAnn Lee|12\n");
    EXPECT_EQ(board.Get("/lb/").body, "pawvella-leaderboard\n");
}

TEST(LeaderboardServer, ASecondServiceCannotTakeTheSamePort) {
    BoardTestServer board;
    auto options = BoardTestServer::Options();
    options.port = board.server->port();
    TempFolder other;
    options.database = (other.path / "other.db").string();
    LeaderboardServer second(options);
    std::string error;
    EXPECT_FALSE(second.Bind(error));
    EXPECT_NE(error.find("cannot listen on 127.0.0.1:" + std::to_string(options.port)), std::string::npos) << error;
}

TEST(LeaderboardServer, KeepsTheHighestLevelOfAName) {
    BoardTestServer board;
    for (const char* level : {"4", "9", "2"}) ASSERT_EQ(board.Get(board.AddPath("Ann", level)).status, 200);
    EXPECT_EQ(board.Board(), "Ann|9\n");
}

TEST(LeaderboardServer, CapsEntriesAndRows) {
    auto options = BoardTestServer::Options();
    options.maxEntries = 3;
    options.maxRows = 2;
    BoardTestServer board(options);
    for (const char* name : {"Aa", "Bb", "Cc"}) ASSERT_EQ(board.Get(board.AddPath(name, "1")).status, 200);
    auto full = board.Get(board.AddPath("Dd", "50"));
    EXPECT_EQ(full.status, 507);
    EXPECT_EQ(full.body, "the board is full\n");
    EXPECT_EQ(board.Get(board.AddPath("Cc", "7")).status, 200) << "a name already on a full board still rises";
    EXPECT_EQ(board.Board(), "Cc|7\nAa|1\n");
}

TEST(LeaderboardServer, RefusesAClientThatSendsTooFast) {
    auto options = BoardTestServer::Options();
    options.requestsPerSecond = 0.5;
    options.burst = 3;
    BoardTestServer board(options);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(board.Get("/lb/").status, 200);
    auto refused = board.Get(board.AddPath("Ann", "1"));
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.body, "too many requests\n");
}

TEST(LeaderboardServer, LogsEveryRequestWithoutItsCodes) {
    BoardTestServer board;
    board.Get(board.AddPath("Ann", "3"));
    board.Get(board.ReadPath());
    board.Get("/lb/x" + kWriteCode + "/" + kReadCode);
    board.Get("/lb/" + kWriteCode + "/add-pipe/" + std::string(240, 'a') + kWriteCode + "/1");
    // A line is written once its reply has gone out, so the last one may trail the reply.
    auto log = board.Log();
    for (int i = 0; i < 200 && log.size() < 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        log = board.Log();
    }
    ASSERT_EQ(log.size(), 4u);
    // Lines are written as replies finish, not always in the order the requests came.
    EXPECT_NE(std::find(log.begin(), log.end(), "127.0.0.1 GET /lb/*/add-pipe/Ann/3 200"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "127.0.0.1 GET /lb/*/pipe 200"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "127.0.0.1 GET /lb/x*/* 404"), log.end());
    for (const std::string& line : log) {
        EXPECT_EQ(line.find(kWriteCode.substr(0, 12)), std::string::npos) << line;
        EXPECT_EQ(line.find(kReadCode.substr(0, 12)), std::string::npos) << line;
    }
}

TEST(LeaderboardServer, FiftyClientsWritingDistinctNamesAreAllStored) {
    BoardTestServer board;
    constexpr int kClients = 50, kEach = 10;
    std::atomic<int> acknowledged{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", board.server->port());
            for (int i = 0; i < kEach; ++i) {
                std::string name = "Client" + std::string(1, static_cast<char>('A' + c % 26)) + std::to_string(c) + "n" + std::to_string(i);
                // Digits are not name characters: spell them as letters.
                for (char& ch : name) if (ch >= '0' && ch <= '9') ch = static_cast<char>('a' + (ch - '0'));
                auto reply = client.Get(board.AddPath(name, std::to_string(c * kEach + i)).c_str());
                if (reply && reply->status == 200) ++acknowledged;
            }
        });
    }
    for (auto& t : clients) t.join();
    EXPECT_EQ(acknowledged.load(), kClients * kEach);
    std::string all = board.Board();
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), kClients * kEach);
    EXPECT_LT(board.server->commits(), static_cast<uint64_t>(kClients * kEach)) << "writes that queued together share a commit";
}

TEST(LeaderboardServer, RacingWritesOfOneNameKeepTheHighest) {
    BoardTestServer board;
    constexpr int kClients = 50;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] { board.Get(board.AddPath("Ann", std::to_string((c * 37) % 101))); });
    for (auto& t : clients) t.join();
    int highest = 0;
    for (int c = 0; c < kClients; ++c) highest = std::max(highest, (c * 37) % 101);
    EXPECT_EQ(board.Board(), "Ann|" + std::to_string(highest) + "\n");
}

}  // namespace
}  // namespace app::leaderboard::test
