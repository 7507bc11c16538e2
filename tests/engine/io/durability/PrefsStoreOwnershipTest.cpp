// The store and files it does not own, other programs holding it, and the size of its log.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/io/AtomicFile.h"
#include "engine/io/PrefsStore.h"
#include "tests/engine/io/IoLogCapture.h"
#include "tests/engine/io/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A second connection, as another program holding the file would have.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& path) { sqlite3_open(path.c_str(), &m_db); }
    ~OtherProgram() { sqlite3_close(m_db); }
    bool Exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* m_db = nullptr;
};

uintmax_t SizeOr0(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

TEST(PrefsStoreOwnership, ADatabaseOfAnotherProgramIsLeftExactlyAsItWas) {
    test::TempDir dir;
    const auto path = dir / PrefsStore::DefaultFileName;
    {
        OtherProgram other(path);
        ASSERT_TRUE(other.Exec("CREATE TABLE photos(id INTEGER PRIMARY KEY, name TEXT);"
                               "INSERT INTO photos(name) VALUES('cat.jpg')"));
    }
    const auto before = AtomicFile::ReadAll(path);
    ASSERT_TRUE(before);

    test::IoLogCapture log;
    PrefsStore store;
    EXPECT_FALSE(store.Open(path));
    EXPECT_EQ(store.LastError(), "settings cannot be saved: " + path.string() +
                                     " is not a settings file; the game goes on with defaults and leaves the file "
                                     "as it is");
    EXPECT_FALSE(store.SetInt("GameCoins", 5));
    EXPECT_EQ(store.GetInt("GameCoins", 200), 200);
    store.Close();
    EXPECT_EQ(AtomicFile::ReadAll(path), before) << "not switched to WAL, not marked";
    EXPECT_FALSE(fs::exists(path.string() + "-wal"));
}

TEST(PrefsStoreOwnership, OurFilesCarryTheApplicationIdAndAreThePlayersAlone) {
    test::TempDir dir;
    const auto path = dir / PrefsStore::DefaultFileName;
    {
        PrefsStore store;
        ASSERT_TRUE(store.Open(path)) << store.LastError();
        ASSERT_TRUE(store.SetInt("GameCoins", 7));
    }
    const auto bytes = AtomicFile::ReadAll(path);
    ASSERT_TRUE(bytes && bytes->size() > 72);
    EXPECT_EQ(bytes->substr(68, 4), "PAWV") << "the header's application id";
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A file of ours from before the id was written is recognised, and marked.
    {
        OtherProgram other(path);
        ASSERT_TRUE(other.Exec("PRAGMA application_id=0"));
    }
    PrefsStore again;
    ASSERT_TRUE(again.Open(path)) << again.LastError();
    EXPECT_EQ(again.GetInt("GameCoins"), 7);
}

// Another program holding the file never freezes a frame for long: each write is kept, in
// order, and saved once the file is free again; nothing is lost while the game runs.
TEST(PrefsStoreOwnership, WritesWhileAnotherProgramHoldsTheFileAreKeptInOrderAndSaved) {
    test::TempDir dir;
    const auto path = dir / PrefsStore::DefaultFileName;
    test::IoLogCapture log;
    PrefsStore store;
    ASSERT_TRUE(store.Open(path)) << store.LastError();
    ASSERT_TRUE(store.SetInt("GameCoins", 1));

    OtherProgram other(path);
    ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));
    EXPECT_TRUE(store.SetInt("GameCoins", 2));
    EXPECT_TRUE(store.SetString("Voice", "Robot"));
    EXPECT_TRUE(store.DeleteKey("GameCoins"));
    EXPECT_TRUE(store.SetInt("GameCoins", 3));
    EXPECT_EQ(store.GetInt("GameCoins"), 3) << "the game sees its changes at once";
    EXPECT_EQ(store.GetString("Voice"), "Robot");
    int waiting = 0;
    for (const auto& line : log.Lines()) waiting += line.find("settings are waiting") != std::string::npos;
    EXPECT_EQ(waiting, 1) << "said once";

    ASSERT_TRUE(other.Exec("COMMIT"));
    EXPECT_TRUE(store.SetInt("Hunger", 4));  // the next write saves the kept ones first
    store.Close();
    PrefsStore reopened;
    ASSERT_TRUE(reopened.Open(path)) << reopened.LastError();
    EXPECT_EQ(reopened.GetInt("GameCoins"), 3);
    EXPECT_EQ(reopened.GetString("Voice"), "Robot");
    EXPECT_EQ(reopened.GetInt("Hunger"), 4);
}

TEST(PrefsStoreOwnership, KeptWritesAreSavedByTheBackgroundRetryAndOnClose) {
    test::TempDir dir;
    const auto path = dir / PrefsStore::DefaultFileName;
    test::IoLogCapture log;
    PrefsStore::Options options;
    options.checkpointInterval = 20ms;
    PrefsStore store;
    ASSERT_TRUE(store.Open(path, options)) << store.LastError();
    {
        OtherProgram other(path);
        ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));
        EXPECT_TRUE(store.SetInt("Fatigue", 9));
        ASSERT_TRUE(other.Exec("COMMIT"));
    }
    // With no further write, the background retry saves it; Close would too.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    bool saved = false;
    while (!saved && std::chrono::steady_clock::now() < deadline) {
        PrefsStore reader;
        saved = reader.Open(path) && reader.GetInt("Fatigue") == 9;
        if (!saved) std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(saved);
}

TEST(PrefsStoreOwnership, ALongBurstOfWritesLeavesASmallLog) {
    test::TempDir dir;
    const auto path = dir / PrefsStore::DefaultFileName;
    PrefsStore store;
    ASSERT_TRUE(store.Open(path)) << store.LastError();
    uintmax_t largest = 0;
    for (int i = 0; i < 20000; ++i) {
        ASSERT_TRUE(store.SetString("key" + std::to_string(i % 500), std::string(200, 'a' + i % 26)));
        if (i % 1000 == 0) largest = std::max(largest, SizeOr0(path.string() + "-wal"));
    }
    store.Save();
    largest = std::max(largest, SizeOr0(path.string() + "-wal"));
    EXPECT_LT(largest, 4u << 20) << "bytes of write-ahead log";
}

}  // namespace
}  // namespace eng
