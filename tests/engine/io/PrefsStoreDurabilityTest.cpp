// What a SIGKILLed process leaves behind: every Set that returned before the kill is in the file.
#include "engine/io/PrefsStore.h"

#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/engine/io/IoLogCapture.h"
#include "tests/engine/io/KilledChild.h"
#include "tests/engine/io/TempDir.h"

namespace eng {
namespace {

// Exit codes a child uses when something fails before it is killed.
constexpr int kOpenFailed = 2;
constexpr int kWriteFailed = 3;

TEST(PrefsStoreDurability, AWriteSurvivesAKillRightAfterItReturns) {
    test::TempDir dir;
    const auto path = dir / PrefsStore::DefaultFileName;
    const test::KillOutcome outcome = test::RunAndKill(
        [&](int ackFd) {
            PrefsStore store;
            if (!store.Open(path)) ::_exit(kOpenFailed);
            if (!store.SetInt("GameCoins", 250) || !store.SetString("Voice", "Robot") ||
                !store.SetFloat("Volume", 0.25f))
                ::_exit(kWriteFailed);
            test::Ack(ackFd);
            for (;;) ::pause();  // no Close, no destructor: only the kill ends it
        },
        1);
    ASSERT_TRUE(outcome.killed) << "child exited with " << outcome.exitCode;
    ASSERT_EQ(outcome.acks, 1);

    PrefsStore reopened;
    ASSERT_TRUE(reopened.Open(path)) << reopened.LastError();
    EXPECT_EQ(reopened.GetInt("GameCoins"), 250);
    EXPECT_EQ(reopened.GetString("Voice"), "Robot");
    EXPECT_EQ(reopened.GetFloat("Volume"), 0.25f);
}

// The child keeps writing while checkpoints run as often as they can, and is killed at an
// arbitrary point. Each write is acknowledged after it returns, so the file must hold at least
// the last acknowledged value of every key, and be readable.
TEST(PrefsStoreDurability, AKillDuringBusyWritesAndCheckpointsLosesNothingThatReturned) {
    test::TempDir dir;
    const auto path = dir / PrefsStore::DefaultFileName;
    constexpr int kKeys = 5;
    const test::KillOutcome outcome = test::RunAndKill(
        [&](int ackFd) {
            PrefsStore::Options options;
            options.checkpointPages = 1;
            options.checkpointInterval = std::chrono::milliseconds(1);
            PrefsStore store;
            if (!store.Open(path, options)) ::_exit(kOpenFailed);
            for (int round = 1;; ++round) {
                for (int k = 0; k < kKeys; ++k)
                    if (!store.SetInt("key" + std::to_string(k), round)) ::_exit(kWriteFailed);
                if (!store.SetString("round", std::to_string(round))) ::_exit(kWriteFailed);
                test::Ack(ackFd);  // one acknowledgement per finished round
            }
        },
        400);
    ASSERT_TRUE(outcome.killed) << "child exited with " << outcome.exitCode;
    ASSERT_GE(outcome.acks, 400);

    test::IoLogCapture log;
    PrefsStore reopened;
    ASSERT_TRUE(reopened.Open(path)) << reopened.LastError();
    const int lastRound = std::stoi(reopened.GetString("round", "0"));
    // Rounds acknowledged before the kill landed are all there; the one in flight may be too.
    EXPECT_GE(lastRound, outcome.acks);
    EXPECT_LE(lastRound, outcome.acks + 1);
    for (int k = 0; k < kKeys; ++k) {
        const int value = reopened.GetInt("key" + std::to_string(k), -1);
        EXPECT_GE(value, lastRound) << "key" << k;
        EXPECT_LE(value, lastRound + 1) << "key" << k;
    }
    EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
}

// A long burst makes the checkpointer bring the log back to nothing, which has to wait for every
// reader; here a reader in another connection holds an old snapshot the whole time. The writes
// meanwhile must still reach the file before they return, so a kill right after loses none.
TEST(PrefsStoreDurability, ABurstWhileAReaderHoldsASnapshotLosesNothingThatReturned) {
    test::TempDir dir;
    const auto path = dir / PrefsStore::DefaultFileName;
    constexpr int kRounds = 1500;  // several times the log length that starts a catch-up
    const test::KillOutcome outcome = test::RunAndKill(
        [&](int ackFd) {
            PrefsStore store;
            if (!store.Open(path)) ::_exit(kOpenFailed);
            if (!store.SetInt("counter", 0)) ::_exit(kWriteFailed);
            sqlite3* reader = nullptr;
            if (sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
                sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr) != SQLITE_OK)
                ::_exit(kOpenFailed);
            for (int counter = 1;; ++counter) {
                if (!store.SetInt("counter", counter)) ::_exit(kWriteFailed);
                test::Ack(ackFd);
            }
        },
        kRounds);
    ASSERT_TRUE(outcome.killed) << "child exited with " << outcome.exitCode;
    ASSERT_GE(outcome.acks, kRounds);

    PrefsStore reopened;
    ASSERT_TRUE(reopened.Open(path)) << reopened.LastError();
    const int counter = reopened.GetInt("counter", -1);
    EXPECT_GE(counter, outcome.acks);
    EXPECT_LE(counter, outcome.acks + 1);
}

}  // namespace
}  // namespace eng
