// The store under 200 SIGKILLs at random moments: after each, the file passes SQLite's integrity
// check and holds every write the killed process had seen return.
#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/io/PrefsStore.h"
#include "tests/engine/io/KilledChild.h"
#include "tests/engine/io/TempDir.h"

namespace eng {
namespace {

constexpr int kKeys = 8;
constexpr int kOpenFailed = 2;
constexpr int kWriteFailed = 3;

std::string IntegrityOf(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

// The child goes on from the counter it finds: each round raises it by one and writes it, and the
// round's key, then acknowledges the round.
void WriteRounds(const std::filesystem::path& path, int ackFd) {
    PrefsStore store;
    if (!store.Open(path)) ::_exit(kOpenFailed);
    for (int counter = store.GetInt("counter", 0) + 1;; ++counter) {
        if (!store.SetInt("counter", counter)) ::_exit(kWriteFailed);
        if (!store.SetString("key" + std::to_string(counter % kKeys), std::to_string(counter))) ::_exit(kWriteFailed);
        test::Ack(ackFd);
    }
}

TEST(PrefsStoreKill, TwoHundredKillsAtRandomMomentsLoseNoWriteThatReturned) {
    test::TempDir dir;
    const auto path = dir / PrefsStore::DefaultFileName;
    std::mt19937 random(20231224);
    std::uniform_int_distribution<int> roundsBeforeKill(1, 60);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int kills = 0, counter = 0;
    while (kills < 200 && std::chrono::steady_clock::now() < deadline) {
        const test::KillOutcome outcome =
            test::RunAndKill([&](int ackFd) { WriteRounds(path, ackFd); }, roundsBeforeKill(random));
        ASSERT_TRUE(outcome.killed) << "the child exited by itself with " << outcome.exitCode;
        ++kills;
        ASSERT_EQ(IntegrityOf(path), "ok") << "after kill " << kills;

        PrefsStore store;
        ASSERT_TRUE(store.Open(path)) << store.LastError();
        const int now = store.GetInt("counter", 0);
        // Every acknowledged round is there; the one in flight may be too.
        ASSERT_GE(now, counter + outcome.acks) << "after kill " << kills;
        ASSERT_LE(now, counter + outcome.acks + 1) << "after kill " << kills;
        // Each round this child finished holds its key (the round in flight may not have got there,
        // and an earlier child's last round may have lost its key write).
        for (int round = std::max(counter + 1, now - kKeys + 1); round < now; ++round) {
            const int held = std::stoi(store.GetString("key" + std::to_string(round % kKeys), "0"));
            ASSERT_EQ(held, round) << "key of round " << round << ", kill " << kills << ", counter " << now;
        }
        counter = now;
    }
    EXPECT_EQ(kills, 200) << "kills within a minute";
}

}  // namespace
}  // namespace eng
