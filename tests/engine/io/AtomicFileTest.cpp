/*
 * Checks that a file written through AtomicFile or AtomicFileWriter is replaced completely or not
 * at all. AtomicFile::Write does the job in one call, while AtomicFileWriter takes pieces and
 * publishes them on Commit. The tests cover exact contents, refused targets, permissions,
 * abandoned and failed writes, and readers racing with writers. Most of them finish by listing the
 * folder, since a leftover temporary would show up there as an extra name.
 */
#include "engine/io/AtomicFile.h"
#include "engine/io/AtomicFileWriter.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/engine/io/FileSizeLimit.h"
#include "tests/engine/io/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Directory iteration has no defined order, so callers compare the full list only when a single
// name is expected, and otherwise just the count.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

TEST(AtomicFile, WritesExactBytesAndReplacesWithoutLeavingTemporaries) {
    test::TempDir dir;
    const fs::path file = dir / "save.json";
    // The explicit length keeps the bytes after the embedded zero; built from the literal alone,
    // the string would stop at "a".
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(AtomicFile::Write(file, binary));
    EXPECT_EQ(AtomicFile::ReadAll(file), binary);

    ASSERT_TRUE(AtomicFile::Write(file, std::string("second")));
    EXPECT_EQ(AtomicFile::ReadAll(file), "second");

    const std::vector<std::uint8_t> bytes = {0, 1, 2, 254, 255};
    ASSERT_TRUE(AtomicFile::Write(file, bytes));
    EXPECT_EQ(AtomicFile::ReadBytes(file), bytes);

    ASSERT_TRUE(AtomicFile::Write(file, std::string()));
    EXPECT_EQ(AtomicFile::ReadAll(file), std::string());  // empty, but present

    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"save.json"});
}

// Uses lstat so that a symbolic link reports its own mode and not its target's. The mask keeps the
// permission bits along with setuid, setgid and sticky. A path that cannot be examined gives 0,
// which matches none of the modes expected here.
unsigned ModeOf(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Only a regular file or nothing is ever replaced: whatever else stands at the target is refused
// before anything is written, with a message naming the path, and is left exactly as it was.
TEST(AtomicFile, RefusesEverythingButARegularFileOrNothing) {
    test::TempDir dir;
    const fs::path target = dir / "target.txt";
    ASSERT_TRUE(AtomicFile::Write(target, "the link's target"));
    fs::create_symlink(target, dir / "link");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    struct Case {
        fs::path path;
        const char* says;
    };
    // The first four targets exist but are not regular files, the fifth has no parent folder, and
    // the last has no path at all. Each is paired with a fragment that its message must contain.
    const Case cases[] = {
        {dir / "link", "is a symbolic link"},
        {dir / "folder", "is a folder"},
        {dir / "pipe", "is a pipe"},
        {"/dev/null", "is a device"},
        {dir / "missing" / "x.wav", "folder"},
        {"", "the path is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string error;
        // The check on its own and the full write must refuse for the same reason, so both are run
        // against each target.
        EXPECT_FALSE(AtomicFileWriter::CheckTarget(c.path, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // Searching for an empty string succeeds in any message, so the path check would prove
        // nothing for the empty path.
        if (!c.path.empty()) {
            EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
        }
        // Cleared so that the message left by CheckTarget cannot satisfy the check on Write.
        error.clear();
        EXPECT_FALSE(AtomicFile::Write(c.path, "replacement", &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(AtomicFile::ReadAll(target), "the link's target");
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // The four entries are target.txt, link, folder and pipe.
    EXPECT_EQ(NamesIn(dir.Path()).size(), 4u);  // no temporaries left behind
}

TEST(AtomicFile, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheRequestedMode) {
    test::TempDir dir;
    const fs::path shared = dir / "shared.json";
    ASSERT_TRUE(AtomicFile::Write(shared, "one"));
    // chmod sets the mode exactly, whereas the mode given when a file is created is reduced by the
    // umask.
    ASSERT_EQ(::chmod(shared.c_str(), 0640), 0);
    ASSERT_TRUE(AtomicFile::Write(shared, "two"));
    EXPECT_EQ(ModeOf(shared), 0640u);

    const fs::path secret = dir / "private.json";
    // The third argument is the optional error string, passed as null here to reach the mode after
    // it.
    ASSERT_TRUE(AtomicFile::Write(secret, "new", nullptr, 0600));
    EXPECT_EQ(ModeOf(secret), 0600u);
}

TEST(AtomicFileWriter, PiecesAndAPatchedHeaderAppearOnlyOnCommit) {
    test::TempDir dir;
    const fs::path file = dir / "stream.bin";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    {
        AtomicFileWriter writer(file);
        ASSERT_TRUE(writer.ok()) << writer.error();
        // Four placeholder bytes reserve room for a header that is filled in last. WriteAt(0)
        // overwrites them without moving the body, so "....body" becomes "headbody", still 8
        // bytes.
        ASSERT_TRUE(writer.Append("....", 4));
        ASSERT_TRUE(writer.Append("body", 4));
        ASSERT_TRUE(writer.WriteAt(0, "head", 4));
        EXPECT_EQ(AtomicFile::ReadAll(file), "old");  // nothing visible before the commit
        ASSERT_TRUE(writer.Commit()) << writer.error();
    }
    EXPECT_EQ(AtomicFile::ReadAll(file), "headbody");
    {
        // The inner scope matters: the writer's destructor has to run before the folder is listed.
        AtomicFileWriter abandoned(file);
        ASSERT_TRUE(abandoned.Append("never", 5));
    }  // dropped without a commit: the old file stays, the temporary goes
    EXPECT_EQ(AtomicFile::ReadAll(file), "headbody");
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"stream.bin"});
}

TEST(AtomicFile, ReadsNothingFromMissingFilesOrFolders) {
    test::TempDir dir;
    EXPECT_EQ(AtomicFile::ReadAll(dir / "missing"), std::nullopt);
    // A folder reads as nullopt, just like a missing file. An existing empty file gives an empty
    // string instead, so callers can tell the two apart.
    EXPECT_EQ(AtomicFile::ReadAll(dir.Path()), std::nullopt);
    EXPECT_EQ(AtomicFile::ReadBytes(dir / "missing"), std::nullopt);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    test::TempDir dir;
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(dir / "no-such-folder" / "x.json", "data", &error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;

    const fs::path file = dir / "profile.json";
    ASSERT_TRUE(AtomicFile::Write(file, "old content"));
    error.clear();
    {
        // The limit is 65536 bytes and the write is 1048576, so it fails after some data could
        // already have gone out. The limit applies to the whole process, so the scope lifts it
        // before the checks below.
        test::FileSizeLimit limit(64 * 1024);  // the disk "fills up" part way through the write
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(AtomicFile::Write(file, std::string(1 << 20, 'n'), &error));
    }
    EXPECT_NE(error.find("profile.json"), std::string::npos) << error;
    EXPECT_EQ(AtomicFile::ReadAll(file), "old content");
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"profile.json"});
}

TEST(AtomicFile, ReadersSeeTheOldFileOrTheNewOneNeverAMix) {
    test::TempDir dir;
    const fs::path file = dir / "shared.bin";
    // The two contents differ in both letter and length, so a truncated or mixed read equals
    // neither of them.
    const std::string a(200000, 'a'), b(150000, 'b');
    ASSERT_TRUE(AtomicFile::Write(file, a));
    std::atomic<bool> done{false};
    std::atomic<int> torn{0}, reads{0};
    std::thread reader([&] {
        while (!done.load()) {
            const auto text = AtomicFile::ReadAll(file);
            ++reads;
            // A read that finds no file also counts as torn, because a replacement must not leave
            // a moment when the name is absent.
            if (!text || (*text != a && *text != b)) ++torn;
        }
    });
    // Two writers replace the same target at once, so their temporaries must not get in each
    // other's way either.
    std::thread writerA([&] {
        for (int i = 0; i < 25; ++i) AtomicFile::Write(file, a);
    });
    std::thread writerB([&] {
        for (int i = 0; i < 25; ++i) AtomicFile::Write(file, b);
    });
    // Both writers are joined before done is set, so the reader keeps going until the last
    // replacement has finished.
    writerA.join();
    writerB.join();
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0) << "of " << reads.load() << " reads";
    // Without this, a reader that never got to run would pass with zero torn reads.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"shared.bin"});
}

}  // namespace
}  // namespace eng
