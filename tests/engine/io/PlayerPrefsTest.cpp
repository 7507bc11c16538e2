/*
 * Checks PlayerPrefs, a static facade that passes calls to a PrefsStore. A store given to SetStore
 * is used first; without one, the facade opens its own file in the data folder when it is needed.
 * Because that state is static, the fixture resets it around each test and points DataFolder at a
 * temp folder. The tests also cover a moved data folder, two stores over one file, and a folder
 * where no store can be opened.
 */
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefsStore.h"
#include "tests/engine/io/IoLogCapture.h"
#include "tests/engine/io/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Each test starts as a fresh process would: no store set, data folder in a temp folder.
class PlayerPrefsTest : public testing::Test {
protected:
    // The statics may still hold what an earlier test left, so they are reset before the root
    // moves to this test's folder.
    void SetUp() override {
        PlayerPrefs::ResetStatics();
        DataFolder::SetRoot(dir.Path());
    }
    // Runs before the members below are destroyed, so the facade and the data root no longer refer
    // to the temp folder when it goes.
    void TearDown() override {
        PlayerPrefs::ResetStatics();
        DataFolder::SetRoot({});
    }

    test::TempDir dir;
    test::IoLogCapture log;
};

TEST_F(PlayerPrefsTest, ForwardsToTheStoreThatIsSet) {
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir / "app.sqlite3"));
    ASSERT_TRUE(store.SetInt("GameCoins", 40));
    PlayerPrefs::SetStore(&store);
    EXPECT_EQ(PlayerPrefs::Current(), &store);

    // A stored value wins over the default passed in; the default of 200 is returned only for the
    // missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins", 200), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 200), 200);
    EXPECT_TRUE(PlayerPrefs::SetFloat("Volume", 0.5f));
    EXPECT_TRUE(PlayerPrefs::SetString("Voice", "Squeaky"));
    // Reading straight from the store shows that the write went through to it and was not just
    // held in the facade.
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(store.GetString("Voice"), "Squeaky");
    EXPECT_EQ(PlayerPrefs::GetString("Voice", "none"), "Squeaky");
    EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));
    EXPECT_TRUE(PlayerPrefs::DeleteKey("Volume"));
    EXPECT_FALSE(store.HasKey("Volume"));
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    EXPECT_FALSE(store.HasKey("GameCoins"));
    // The facade never opened a file of its own meanwhile.
    EXPECT_FALSE(fs::exists(dir / PrefsStore::DefaultFileName));

    // The facade holds a plain pointer to a store that the caller owns, so it is unset before the
    // store is closed and goes out of scope.
    PlayerPrefs::SetStore(nullptr);
    store.Close();
}

TEST_F(PlayerPrefsTest, WithoutAStoreItKeepsItsOwnInTheDataFolder) {
    EXPECT_TRUE(PlayerPrefs::SetInt("GameCoins", 120));
    ASSERT_NE(PlayerPrefs::Current(), nullptr);
    EXPECT_EQ(PlayerPrefs::Current()->FilePath(), dir / PrefsStore::DefaultFileName);
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins"), 120);

    PlayerPrefs::ResetStatics();  // a new process
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins"), 120);

    // Moving the data folder moves the store with it.
    test::TempDir other;
    DataFolder::SetRoot(other.Path());
    // The new folder has no saved coins, so the default comes back and not the 120 from the old
    // folder.
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins", -1), -1);
    EXPECT_TRUE(PlayerPrefs::SetInt("GameCoins", 5));
    EXPECT_EQ(PlayerPrefs::Current()->FilePath(), other / PrefsStore::DefaultFileName);
    // Going back finds 120 untouched, so the 5 was written only to the other folder's file.
    DataFolder::SetRoot(dir.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins"), 120);
}

TEST_F(PlayerPrefsTest, AStoreSetOverTheSameFileIsNeverShadowedByAStaleCache) {
    ASSERT_TRUE(PlayerPrefs::SetInt("GameCoins", 1));  // the facade's own store caches 1

    PrefsStore appStore;
    // Two stores now cover the same file: the facade's own, which has seen 1, and this one,
    // through which 2 is written.
    ASSERT_TRUE(appStore.Open(dir / PrefsStore::DefaultFileName));
    PlayerPrefs::SetStore(&appStore);
    EXPECT_TRUE(PlayerPrefs::SetInt("GameCoins", 2));
    PlayerPrefs::SetStore(nullptr);
    appStore.Close();

    // A result of 1 would mean the facade had gone back to its old cached value instead of reading
    // what the other store wrote.
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins"), 2);
}

TEST_F(PlayerPrefsTest, WhenNoStoreCanBeOpenedReadsGiveDefaultsAndWritesFail) {
    // A regular file stands where a parent folder is needed, so creating "sub" below it fails for
    // any user, root included.
    ASSERT_TRUE(AtomicFile::Write(dir / "file", "x"));
    DataFolder::SetRoot(dir / "file" / "sub");  // cannot become a folder

    EXPECT_EQ(PlayerPrefs::Current(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins", 200), 200);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Voice", "Normal"), "Normal");
    EXPECT_FALSE(PlayerPrefs::HasKey("GameCoins"));
    EXPECT_FALSE(PlayerPrefs::SetInt("GameCoins", 1));
    EXPECT_FALSE(PlayerPrefs::SetString("Voice", "x"));
    EXPECT_FALSE(PlayerPrefs::DeleteKey("GameCoins"));
    EXPECT_FALSE(PlayerPrefs::DeleteAll());
    // Save also has to cope with having no store, and it adds no log line of its own, as the count
    // below shows.
    PlayerPrefs::Save();
    EXPECT_TRUE(log.Contains("error: PlayerPrefs: cannot open")) << testing::PrintToString(log.Lines());
    EXPECT_EQ(log.Lines().size(), 1u);  // the failed open is not retried on every call

    // Once the folder is usable again, so is the facade.
    DataFolder::SetRoot(dir / "good");
    // The failure is remembered only for the folder it happened in; changing the root lets the
    // next call try again.
    EXPECT_TRUE(PlayerPrefs::SetInt("GameCoins", 3));
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins"), 3);
}

}  // namespace
}  // namespace eng
