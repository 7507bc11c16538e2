/*
 * Checks where DataFolder puts the game's files and which names it lets into that folder. Resolve
 * turns a plain file name into a path directly under the root, and WriteFile refuses names that
 * are not plain. The root is state shared by the whole process: SetRoot moves it, and an empty
 * path returns it to the default taken from the environment. Tests that move it therefore reset it
 * when they finish.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/io/AtomicFile.h"
#include "tests/engine/io/TempDir.h"

namespace eng {
namespace {

TEST(DataFolder, ResolveAcceptsOnlyOnePlainFileName) {
    test::TempDir dir;
    DataFolder::SetRoot(dir.Path());
    struct Case {
        std::string name;
        bool accepted;
    };
    // Separators of either style, colons, control characters and ".." anywhere in the name are
    // refused, even as in "a..b". Length counts too: 255 characters pass and 256 do not. A leading
    // dot, a trailing dot and spaces are allowed.
    const Case cases[] = {
        {"icon.png", true},
        {"Pic_01-b.jpeg", true},
        {".hidden", true},
        {"ch\xc3\xa4t.png", true},  // UTF-8 is fine
        {std::string(255, 'a'), true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b.png", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"..\\x", false},
        {"C:x", false},
        {"http://x", false},
        {"file:icon.png", false},
        {"a..b", false},
        {std::string("a\0b", 3), false},  // would cut the path short at the OS
        {"line\nbreak", false},
        {"tab\there", false},
        {"del\x7f", false},
        {"C:\\Windows\\x.png", false},
        {"\\\\server\\share", false},
        {"market://details", false},
        {"pic:", false},
        {"space in name.png", true},
        {"trailing.", true},
        {std::string(256, 'a'), false},
    };
    for (const Case& c : cases) {
        std::optional<std::filesystem::path> path = DataFolder::Resolve(c.name);
        EXPECT_EQ(path.has_value(), c.accepted) << "name: " << c.name;
        if (path && c.accepted) {
            // An accepted name must land directly in the root with its spelling unchanged.
            EXPECT_EQ(path->parent_path(), dir.Path()) << c.name;
            EXPECT_EQ(path->filename().string(), c.name);
        }
    }
    DataFolder::SetRoot({});
}

// Restores an environment variable when the test ends.
class EnvVar {
public:
    // The old value is copied into a string because the pointer from getenv may stop being valid
    // once setenv changes the variable. If the variable was not set, old_ stays empty and the
    // destructor unsets it again.
    explicit EnvVar(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    void Set(const std::string& value) const { setenv(name_, value.c_str(), 1); }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals passed
    // below do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, DefaultFollowsXdgDataHomeElseHomeAndIsCreatedOnFirstUse) {
    test::TempDir dir;
    EnvVar xdg("XDG_DATA_HOME"), home("HOME");
    // HOME is redirected as well, so the fallback case creates its folders in the temp folder and
    // not in the real home.
    home.Set((dir / "home").string());
    DataFolder::SetRoot({});

    xdg.Set((dir / "xdg").string());
    EXPECT_EQ(DataFolder::Path(), dir / "xdg" / "pawvella");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "pawvella"));

    // There is no SetRoot between the two halves, so the default has to follow the environment as
    // it is when Path is called, not a value kept from the first call.
    xdg.Set("relative/data");  // not absolute: ignored, as XDG says
    EXPECT_EQ(DataFolder::Path(), dir.Path() / "home" / ".local" / "share" / "pawvella");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "home" / ".local" / "share" / "pawvella"));
}

TEST(DataFolder, SetRootMovesTheFolderAndBumpsTheGeneration) {
    test::TempDir dir;
    // Only growth is checked, since earlier tests in the same process may already have moved the
    // root.
    const std::uint64_t before = DataFolder::Generation();
    DataFolder::SetRoot(dir / "nested" / "data");
    EXPECT_GT(DataFolder::Generation(), before);
    EXPECT_EQ(DataFolder::Path(), dir / "nested" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "nested" / "data"));
    EXPECT_EQ(DataFolder::Resolve("icon.png"), dir / "nested" / "data" / "icon.png");
    DataFolder::SetRoot({});
}

TEST(DataFolder, MakeTempDirGivesAFreshEmptyFolderEachTime) {
    const std::filesystem::path a = DataFolder::MakeTempDir("paw-io-test-");
    const std::filesystem::path b = DataFolder::MakeTempDir("paw-io-test-");
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(std::filesystem::is_empty(a));
    // rfind with position 0 can match only at the start, so this tests for the prefix.
    EXPECT_EQ(a.filename().string().rfind("paw-io-test-", 0), 0u);
    // These folders are not owned by a TempDir, so the test removes them itself.
    std::filesystem::remove_all(a);
    std::filesystem::remove_all(b);
}

TEST(DataFolder, ANewFileIsThePlayersAloneAndAReplacedOneKeepsItsPermissions) {
    test::TempDir dir;
    DataFolder::SetRoot(dir.Path());
    // Gives 0 when the file cannot be examined, so a missing file fails the mode checks.
    auto mode = [&](const char* name) {
        struct stat st {};
        return ::stat((dir / name).c_str(), &st) == 0 ? st.st_mode & 0777 : 0u;
    };
    ASSERT_TRUE(DataFolder::WriteFile("adsMore.json", "{}"));
    EXPECT_EQ(mode("adsMore.json"), 0600u);
    // Widened from 0600 so that the second write shows which rule applies: keeping the mode leaves
    // 0644, while treating the file as new would bring back 0600.
    ASSERT_EQ(::chmod((dir / "adsMore.json").c_str(), 0644), 0);
    ASSERT_TRUE(DataFolder::WriteFile("adsMore.json", "{\"apps\": []}"));
    EXPECT_EQ(mode("adsMore.json"), 0644u);
    EXPECT_EQ(AtomicFile::ReadAll(dir / "adsMore.json"), "{\"apps\": []}");
    std::string error;
    EXPECT_FALSE(DataFolder::WriteFile("../escape.json", "{}", &error));
    EXPECT_NE(error.find("not a plain file name"), std::string::npos) << error;
    DataFolder::SetRoot({});
}

}  // namespace
}  // namespace eng
