/*
 * Exercises the settings store through its public calls: typed values, defaults, deletes, failed
 * opens and writes, checkpoints and threads. The fixture opens a store on a new file in a
 * temporary folder, and most tests write, call Reopen and read again, because reads before that
 * may be answered from the store's cache and prove nothing about the file. The checkpoint tests
 * instead copy the main file without its write-ahead log and open the copy, which shows what has
 * been moved out of the log. Messages are captured, so a test can also require silence or a
 * certain error.
 */
#include "engine/io/PrefsStore.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/AtomicFile.h"
#include "tests/engine/io/FileSizeLimit.h"
#include "tests/engine/io/IoLogCapture.h"
#include "tests/engine/io/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Members are built in the order declared and destroyed in reverse: path needs dir, and store has
// to close its file before dir removes the folder.
class PrefsStoreTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open(path)) << store.LastError(); }

    // Close drops the cached values, so what is read afterwards was loaded from the file. Options
    // left out here mean the defaults, not those of the previous Open.
    void Reopen(const PrefsStore::Options& options = {}) {
        store.Close();
        ASSERT_TRUE(store.Open(path, options)) << store.LastError();
    }

    // What a reader of the main file alone would see, as if the WAL beside it were lost: proves
    // a checkpoint has copied the value over. Nothing when the copy cannot be opened yet.
    std::optional<int> IntInMainFileAlone(const std::string& key) const {
        // Declared before copy, so the copy's store is closed before its folder is removed.
        test::TempDir copyDir;
        std::error_code ec;
        // Only the main file is copied, never the "-wal" beside it. A checkpoint may be writing
        // meanwhile, so a copy that fails or does not open counts as no answer and the caller
        // tries again.
        fs::copy_file(path, copyDir / "copy.sqlite3", ec);
        if (ec) return std::nullopt;
        PrefsStore copy;
        // HasKey keeps a missing key apart from a stored 0, which GetInt alone would report alike.
        if (!copy.Open(copyDir / "copy.sqlite3") || !copy.HasKey(key)) return std::nullopt;
        return copy.GetInt(key);
    }

    // Polls until the main file alone holds key with a value of at least atLeast.
    bool MainFileAloneReaches(const std::string& key, int atLeast, std::chrono::milliseconds within) const {
        const auto deadline = std::chrono::steady_clock::now() + within;
        // Checks before it looks at the clock, so even a zero wait gets one try. A missing key
        // counts as INT_MIN, below the thresholds used here.
        do {
            if (IntInMainFileAlone(key).value_or(INT_MIN) >= atLeast) return true;
            std::this_thread::sleep_for(10ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    test::TempDir dir;
    fs::path path = dir / PrefsStore::DefaultFileName;
    test::IoLogCapture log;
    PrefsStore store;
};

TEST_F(PrefsStoreTest, TypedValuesComeBackExactlyAfterReopen) {
    // The ends of the int range, and both sides of zero, would show a value narrowed or stripped
    // of its sign on the way.
    const std::vector<std::pair<std::string, int>> ints = {
        {"GameCoins", 250}, {"zero", 0}, {"minusOne", -1}, {"max", INT_MAX}, {"min", INT_MIN}};
    // The smallest denormal and 1/3 come back equal only if no digits are lost; the infinities and
    // negative zero must survive as they are.
    const std::vector<std::pair<std::string, float>> floats = {
        {"volume", 0.75f},
        {"negZero", -0.0f},
        {"huge", 3.4e38f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"inf", std::numeric_limits<float>::infinity()},
        {"-inf", -std::numeric_limits<float>::infinity()},
        {"third", 1.0f / 3.0f}};
    // The length passed for "withNul" keeps all three bytes; built from the literal alone the
    // string would end at "a". The long value is larger than a SQLite page can be, and the quoted
    // key would break a statement put together from text.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"name", "Tom"},
        {"empty", ""},
        {"utf8", "Kätzchen \xe7\x8c\xab"},
        {"withNul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"", "the empty key is a key too"},
        {"x'); DROP TABLE prefs; --", "keys are data, never SQL"},
        {"Key With Spaces", "ok"}};
    for (const auto& [key, value] : ints) ASSERT_TRUE(store.SetInt(key, value)) << key;
    for (const auto& [key, value] : floats) ASSERT_TRUE(store.SetFloat(key, value)) << key;
    for (const auto& [key, value] : strings) ASSERT_TRUE(store.SetString(key, value)) << key;
    // Kept out of the table because NaN compares unequal even to itself, so EXPECT_EQ could not
    // pass.
    ASSERT_TRUE(store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));

    // The same checks run twice, with Reopen between. The defaults passed, 12345 and "default",
    // are not among the stored values, so a lost key cannot pass for a found one.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "from the cache" : "after reopening the file");
        for (const auto& [key, value] : ints) EXPECT_EQ(store.GetInt(key, 12345), value) << key;
        for (const auto& [key, value] : floats) {
            const float read = store.GetFloat(key, 12345.0f);
            EXPECT_EQ(read, value) << key;
            // -0.0f == 0.0f is true, so the sign has to be compared by itself.
            EXPECT_EQ(std::signbit(read), std::signbit(value)) << key;
        }
        for (const auto& [key, value] : strings) EXPECT_EQ(store.GetString(key, "default"), value) << key;
        EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
        EXPECT_TRUE(store.HasKey("x'); DROP TABLE prefs; --"));
        if (pass == 0) Reopen();
    }
    // A run in which everything succeeds must log nothing.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefsStoreTest, MissingKeysGiveTheCallersDefault) {
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 200), 200);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_FALSE(store.HasKey("missing"));
    ASSERT_TRUE(store.SetInt("Coins", 1));
    EXPECT_FALSE(store.HasKey("coins"));  // keys compare exactly
    EXPECT_EQ(store.GetInt("coins", -1), -1);
}

TEST_F(PrefsStoreTest, AnEmptyKeyIsOneKeyHoweverItIsSpelled) {
    // A default string_view has a null data pointer, and SQLite binds a null text pointer as NULL,
    // not as empty text. Both spellings have to reach the same row.
    EXPECT_TRUE(store.SetInt(std::string_view(), 5));  // no characters behind it at all
    EXPECT_EQ(store.GetInt(""), 5);
    EXPECT_TRUE(store.SetInt("", 6));
    EXPECT_EQ(store.GetInt(std::string_view()), 6);
    Reopen();
    EXPECT_EQ(store.GetInt(std::string_view()), 6);
    // Set through "" last and deleted through the null view; the reopen shows that the row itself
    // went, not just the cached entry.
    EXPECT_TRUE(store.DeleteKey(std::string_view()));
    Reopen();
    EXPECT_FALSE(store.HasKey(""));
    EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
}

TEST_F(PrefsStoreTest, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    ASSERT_TRUE(store.SetInt("k", 5));
    // The key exists, but a read of another type acts as if it did not; only HasKey tells the two
    // cases apart.
    EXPECT_EQ(store.GetFloat("k", 1.5f), 1.5f);  // no conversion between types
    EXPECT_EQ(store.GetString("k", "d"), "d");
    EXPECT_TRUE(store.HasKey("k"));

    ASSERT_TRUE(store.SetString("k", "five"));  // a Set of another type replaces value and type
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "five");

    ASSERT_TRUE(store.SetFloat("f", 2.0f));
    EXPECT_EQ(store.GetInt("f", 9), 9);

    // The type has to be stored with the value: after the reopen "k" must still be a string and
    // "f" a float.
    Reopen();
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "five");
    EXPECT_EQ(store.GetFloat("f"), 2.0f);
    EXPECT_EQ(store.GetInt("f", 9), 9);
}

TEST_F(PrefsStoreTest, DeletesReachTheFile) {
    ASSERT_TRUE(store.SetInt("a", 1));
    ASSERT_TRUE(store.SetString("b", "two"));
    ASSERT_TRUE(store.SetFloat("c", 3.0f));

    EXPECT_TRUE(store.DeleteKey("a"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_TRUE(store.DeleteKey("never-set"));  // nothing to do is not a failure
    Reopen();
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("b"), "two");

    // Only "b" and "c" are left by now. The second call finds an empty store and must succeed as
    // well.
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_TRUE(store.DeleteAll());
    Reopen();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    ASSERT_TRUE(store.SetInt("a", 4));  // a deleted key can come back
    Reopen();
    EXPECT_EQ(store.GetInt("a"), 4);
}

TEST_F(PrefsStoreTest, AClosedStoreRefusesWritesAndReadsDefaults) {
    ASSERT_TRUE(store.SetInt("GameCoins", 300));
    store.Close();
    store.Close();  // twice is fine
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.SetInt("GameCoins", 1));
    // The refused write sets the error text; the successful Open further down clears it.
    EXPECT_NE(store.LastError().find("not open"), std::string::npos) << store.LastError();
    EXPECT_FALSE(store.DeleteKey("GameCoins"));
    EXPECT_FALSE(store.DeleteAll());
    EXPECT_EQ(store.GetInt("GameCoins", 7), 7);
    EXPECT_FALSE(store.HasKey("GameCoins"));

    ASSERT_TRUE(store.Open(path));
    // 300, not the 1 that was refused: a write to a closed store is not held back for the next
    // Open.
    EXPECT_EQ(store.GetInt("GameCoins"), 300);
    EXPECT_TRUE(store.LastError().empty());
}

TEST_F(PrefsStoreTest, OpenFailsCleanlyAndNeverClobbersAFileItCannotRead) {
    store.Close();

    PrefsStore underAFile;
    // "plain" is a file, so no folder of that name can be made to hold the database and Open has
    // to fail.
    ASSERT_TRUE(AtomicFile::Write(dir / "plain", "not a folder"));
    EXPECT_FALSE(underAFile.Open(dir / "plain" / "prefs.sqlite3"));
    EXPECT_FALSE(underAFile.IsOpen());
    EXPECT_NE(underAFile.LastError().find("plain"), std::string::npos) << underAFile.LastError();
    EXPECT_FALSE(underAFile.SetInt("x", 1));
    EXPECT_EQ(underAFile.GetInt("x", 5), 5);

    // Two default pages' worth of bytes that do not begin with SQLite's header text. Open must
    // report the file rather than start a new database over it, which the byte comparison below
    // checks.
    const std::string garbage(8192, 'G');
    ASSERT_TRUE(AtomicFile::Write(dir / "garbage.sqlite3", garbage));
    PrefsStore onGarbage;
    EXPECT_FALSE(onGarbage.Open(dir / "garbage.sqlite3"));
    EXPECT_FALSE(onGarbage.IsOpen());
    EXPECT_NE(onGarbage.LastError().find("garbage.sqlite3"), std::string::npos) << onGarbage.LastError();
    EXPECT_EQ(AtomicFile::ReadAll(dir / "garbage.sqlite3"), garbage);

    // A failed Open closes what was open before; a good one afterwards works again.
    PrefsStore reused;
    ASSERT_TRUE(reused.Open(path));
    EXPECT_FALSE(reused.Open(dir / "garbage.sqlite3"));
    EXPECT_FALSE(reused.IsOpen());
    ASSERT_TRUE(reused.Open(path));
    EXPECT_TRUE(reused.SetInt("ok", 1));
}

TEST_F(PrefsStoreTest, AFailedWriteReturnsFalseAndTheCacheKeepsMatchingTheFile) {
    ASSERT_TRUE(store.SetString("note", "before"));
    ASSERT_TRUE(store.SetInt("GameCoins", 100));
    // 1 MiB, four times the 256 KiB limit below, so the value can't be stored while that limit
    // holds.
    const std::string big(1 << 20, 'b');
    {
        test::FileSizeLimit limit(256 * 1024);
        ASSERT_TRUE(limit.Active());
        // One key already has a value and the other has none; after the failure the first must
        // read as "before" and the second must still be absent.
        EXPECT_FALSE(store.SetString("note", big));
        EXPECT_FALSE(store.SetString("big", big));
        // Reads still give what the file holds.
        EXPECT_EQ(store.GetString("note"), "before");
        EXPECT_FALSE(store.HasKey("big"));
        // A value that is already stored needs no write.
        EXPECT_TRUE(store.SetInt("GameCoins", 100));
    }
    {
        test::FileSizeLimit limit(1024);  // not even one more page fits
        ASSERT_TRUE(limit.Active());
        // Removing a row takes file writes too. If the cache dropped the key before the commit
        // succeeded, the reads below would differ from the file.
        EXPECT_FALSE(store.DeleteKey("note"));
        EXPECT_FALSE(store.DeleteAll());
        EXPECT_EQ(store.GetString("note"), "before");
        EXPECT_EQ(store.GetInt("GameCoins"), 100);
    }
    EXPECT_TRUE(log.Contains("error: PlayerPrefs: cannot write key 'note'")) << testing::PrintToString(log.Lines());
    EXPECT_FALSE(store.LastError().empty());

    // The limit is lifted, but the failed changes must not surface: they were reported as failed,
    // so the file keeps the earlier state.
    Reopen();
    EXPECT_EQ(store.GetString("note"), "before");
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_EQ(store.GetInt("GameCoins"), 100);

    // Once the disk takes writes again, so does the store.
    EXPECT_TRUE(store.SetString("big", big));
    Reopen();
    EXPECT_EQ(store.GetString("big"), big);
}

TEST_F(PrefsStoreTest, CloseLeavesEverythingInTheMainFile) {
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(store.SetInt("k" + std::to_string(i), i));
    store.Close();
    // SQLite deletes the log when the last connection closes after a complete checkpoint, so its
    // absence shows that nothing was left behind in it.
    EXPECT_FALSE(fs::exists(path.string() + "-wal"));
    for (int i : {0, 25, 49}) EXPECT_EQ(IntInMainFileAlone("k" + std::to_string(i)), i);
}

TEST_F(PrefsStoreTest, CheckpointsRunInTheBackgroundOnceTheWalGrows) {
    PrefsStore::Options options;
    options.checkpointPages = 4;
    options.checkpointInterval = std::chrono::hours(1);
    Reopen(options);
    // The values only rise, so the number found in the main file tells how far the checkpoints
    // got. With a threshold of 4 pages the test asks for at least 40 - 2 * 4 = 32.
    for (int i = 1; i <= 40; ++i) ASSERT_TRUE(store.SetInt("counter", i));
    // No idle checkpoint can run within the hour, so this is the page threshold at work; the last
    // few commits below the threshold may still wait in the WAL.
    EXPECT_TRUE(MainFileAloneReaches("counter", 40 - 2 * options.checkpointPages, 5s));
}

TEST_F(PrefsStoreTest, SaveWakesTheCheckpointerBelowTheThreshold) {
    PrefsStore::Options options;
    // A million pages and an hour's interval rule out the other two triggers, so a value that
    // arrives after Save got there through Save.
    options.checkpointPages = 1000000;
    options.checkpointInterval = std::chrono::hours(1);
    Reopen(options);
    ASSERT_TRUE(store.SetInt("GameCoins", 77));
    EXPECT_FALSE(MainFileAloneReaches("GameCoins", 77, 100ms)) << "only in the WAL so far";
    store.Save();
    EXPECT_TRUE(MainFileAloneReaches("GameCoins", 77, 5s));
}

TEST_F(PrefsStoreTest, IdleCheckpointFollowsWritesAfterTheInterval) {
    PrefsStore::Options options;
    // The page threshold is out of reach and Save is not called, which leaves the 50 ms interval
    // as the trigger.
    options.checkpointPages = 1000000;
    options.checkpointInterval = 50ms;
    Reopen(options);
    ASSERT_TRUE(store.SetInt("GameCoins", 78));
    EXPECT_TRUE(MainFileAloneReaches("GameCoins", 78, 5s));
}

TEST_F(PrefsStoreTest, ThreadsCanReadAndWriteAtOnce) {
    PrefsStore::Options options;
    options.checkpointPages = 8;  // checkpoints run alongside the writers
    Reopen(options);
    constexpr int kThreads = 4, kWrites = 200;
    std::vector<std::thread> threads;
    // One slot per thread, so the counts need no lock; they are read only after the joins.
    // Gathering them here also keeps the test's assertions on the main thread.
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&, t] {
            const std::string own = "thread" + std::to_string(t);
            // The threads form a ring: 0 watches 1, and 3 watches (3 + 1) % 4 = 0.
            const std::string other = "thread" + std::to_string((t + 1) % kThreads);
            for (int i = 1; i <= kWrites; ++i) {
                // No other thread writes this key, so the read straight after the write must give
                // exactly i.
                if (!store.SetInt(own, i) || store.GetInt(own) != i) ++failures[t];
                if (!store.SetString(own + "s", std::to_string(i))) ++failures[t];
                // The neighbour may be at any round: 0 before its first write, then up to 200. A
                // value outside that range would be a torn or mixed-up read.
                const int seen = store.GetInt(other, 0);
                if (seen < 0 || seen > kWrites) ++failures[t];
            }
        });
    }
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
    Reopen();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(store.GetInt("thread" + std::to_string(t)), kWrites);
        EXPECT_EQ(store.GetString("thread" + std::to_string(t) + "s"), std::to_string(kWrites));
    }
}

}  // namespace
}  // namespace eng
