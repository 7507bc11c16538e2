// The board's pure rules: which names and levels it takes, how a path is read, the codes file.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/leaderboard/BoardCodes.h"
#include "app/leaderboard/BoardRequest.h"
#include "app/leaderboard/BoardStore.h"
#include "minigames/hopsy/leaderboard/LeaderboardNameRule.h"
#include "tests/app/leaderboard/BoardTestServer.h"

namespace app::leaderboard::test {
namespace {

using Tidewell::LeaderboardNameRule;

TEST(LeaderboardNameRule, TakesNamesOfTheRangeDotsAndSpacesTrimmedFirst) {
    struct Case {
        std::string typed;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"Ann Lee", "Ann Lee"},
        {"J.R", "J.R"},
        {"  Kit Cat ", "Kit Cat"},  // trimmed
        {"A_b", "A_b"},             // the six characters between "Z" and "a" are in the range
        {"`[]^\\", "`[]^\\"},
        {std::string(24, 'x'), std::string(24, 'x')},
        {"7up", std::nullopt},
        {"A", std::nullopt},
        {" A ", std::nullopt},  // one letter once trimmed
        {"Ann|99", std::nullopt},  // the reply's field separator
        {"Ann\n99|1", std::nullopt},  // the reply's line separator
        {"Ann\tLee", std::nullopt},
        {std::string(25, 'x'), std::nullopt},
        {"Ann-Lee", std::nullopt},
        {"Zoë", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LeaderboardNameRule::Accept(c.typed), c.stored) << "\"" << c.typed << "\"";
}

TEST(LeaderboardNameRule, LevelsAreBoundedWholeNumbers) {
    EXPECT_EQ(LeaderboardNameRule::ParseLevel("0"), 0);
    EXPECT_EQ(LeaderboardNameRule::ParseLevel("17"), 17);
    EXPECT_EQ(LeaderboardNameRule::ParseLevel("1000000"), 1'000'000);
    for (const char* bad : {"", "-1", "+3", "1e3", "3.0", "1000001", "99999999999", " 5", "5 ", "0x10"})
        EXPECT_EQ(LeaderboardNameRule::ParseLevel(bad), std::nullopt) << bad;
}

TEST(BoardRequest, PathsAreReadAsUnknownThenWrongCodeThenMalformed) {
    BoardCodes codes(kWriteCode, kReadCode);
    const std::string w = "/lb/" + kWriteCode, r = "/lb/" + kReadCode;
    struct Case {
        std::string path;
        BoardRequest::Kind kind;
    };
    using K = BoardRequest::Kind;
    const Case cases[] = {
        {"/lb/", K::Check},
        {w + "/add-pipe/Ann Lee/12", K::Add},
        {r + "/pipe", K::Read},
        {"/", K::UnknownPath},
        {"/lb", K::UnknownPath},
        {"/LB/", K::UnknownPath},
        {"/lb/x", K::UnknownPath},
        {w + "/delete/Ann", K::UnknownPath},
        {r + "/pipe/5", K::UnknownPath},
        {"/lb/../etc/passwd", K::UnknownPath},
        {w + "/pipe", K::WrongCode},              // the write code does not read
        {r + "/add-pipe/Ann/3", K::WrongCode},    // nor the read code write
        {"/lb/" + kWriteCode.substr(1) + "/add-pipe/Ann/3", K::WrongCode},
        {"/lb/" + kWriteCode + "x/add-pipe/Ann/3", K::WrongCode},
        {"/lb//add-pipe/Ann/3", K::WrongCode},
        {w + "/add-pipe/Ann|99/3", K::Malformed},
        {w + "/add-pipe/%41nn/3", K::Malformed},  // decoded once already: "%" is no letter
        {w + "/add-pipe/Ann/-3", K::Malformed},
        {w + "/add-pipe/Ann/3/4", K::Malformed},
        {w + "/add-pipe/Ann", K::Malformed},
        {w + "/add-pipe/Ann/", K::Malformed},
        {w + "/add-pipe/A/3", K::Malformed},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardRequest::Parse(c.path, codes).kind, c.kind) << c.path;
    BoardRequest add = BoardRequest::Parse(w + "/add-pipe/ Ann Lee /12", codes);
    EXPECT_EQ(add.name, "Ann Lee");
    EXPECT_EQ(add.level, 12);
}

TEST(BoardCodes, AreComparedWholeAndMaskedInText) {
    EXPECT_TRUE(BoardCodes::SameCode("abc", "abc"));
    EXPECT_FALSE(BoardCodes::SameCode("abc", "abd"));
    EXPECT_FALSE(BoardCodes::SameCode("abc", "abcd"));
    EXPECT_FALSE(BoardCodes::SameCode("", "a"));
    BoardCodes codes(kWriteCode, kReadCode);
    EXPECT_FALSE(codes.IsWriteCode(""));
    EXPECT_EQ(codes.Masked("/lb/" + kWriteCode + "/x/" + kReadCode + kWriteCode), "/lb/*/x/**");
}

TEST(BoardCodes, FileNeedsTwoDistinctPlainCodes) {
    TempFolder folder;
    auto write = [&](const std::string& text) {
        std::string path = (folder.path / "codes").string();
        std::ofstream(path) << text;
        return path;
    };
    std::string error;
    auto codes = BoardCodes::ReadFile(write("# the board\nwrite=" + kWriteCode + "\r\nread=" + kReadCode + "\n"), error);
    ASSERT_TRUE(codes) << error;
    EXPECT_TRUE(codes->IsWriteCode(kWriteCode));
    EXPECT_TRUE(codes->IsReadCode(kReadCode));

    const std::pair<std::string, std::string> refused[] = {
        {"read=" + kReadCode + "\n", "no write code"},
        {"write=" + kWriteCode + "\nread=short\n", "shorter than 16"},
        {"write=" + kWriteCode + "\nread=" + kWriteCode + "\n", "must differ"},
        {"write=" + kWriteCode + "\nread=" + kReadCode + "/x\n", "holds a character"},
        {"write=" + kWriteCode + "\nread=" + kReadCode + "\nsecret " + kWriteCode + "\n", "line 3"},
    };
    for (const auto& [text, reason] : refused) {
        error.clear();
        EXPECT_FALSE(BoardCodes::ReadFile(write(text), error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_EQ(error.find(kWriteCode), std::string::npos) << "an error never shows a code: " << error;
    }
    EXPECT_FALSE(BoardCodes::ReadFile((folder.path / "missing").string(), error));
}

}  // namespace
}  // namespace app::leaderboard::test

namespace app::leaderboard::test {
namespace {

TEST(BoardStore, CheckpointsRunBesideTheWritesOnceTheLogHasGrown) {
    TempFolder folder;
    BoardStore store((folder.path / "board.db").string(), 100'000);
    std::string name = "Aa";
    for (int i = 0; i < 1500 && store.checkpoints() == 0; ++i) {
        // A new name each time, so every commit touches fresh pages of the table and its index.
        name[i % 2] = static_cast<char>('A' + i % 26);
        std::vector<BoardEntry> batch;
        for (int k = 0; k < 8; ++k) batch.push_back({name + std::string(1, static_cast<char>('a' + k)) + std::to_string(i), i});
        for (auto& e : batch)
            for (char& c : e.name) if (c >= '0' && c <= '9') c = static_cast<char>('a' + (c - '0'));
        ASSERT_EQ(store.Write(batch).front(), BoardStore::WriteResult::Stored);
    }
    for (int i = 0; i < 500 && store.checkpoints() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(store.checkpoints(), 1u);
    auto top = store.Top(3);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->size(), 3u);
}

}  // namespace
}  // namespace app::leaderboard::test
