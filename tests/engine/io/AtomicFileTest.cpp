#include "engine/io/AtomicFile.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/io/FileSizeLimit.h"
#include "tests/engine/io/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

TEST(AtomicFile, WritesExactBytesAndReplacesWithoutLeavingTemporaries) {
    test::TempDir dir;
    const fs::path file = dir / "save.json";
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

TEST(AtomicFile, ReadsNothingFromMissingFilesOrFolders) {
    test::TempDir dir;
    EXPECT_EQ(AtomicFile::ReadAll(dir / "missing"), std::nullopt);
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
    const std::string a(200000, 'a'), b(150000, 'b');
    ASSERT_TRUE(AtomicFile::Write(file, a));
    std::atomic<bool> done{false};
    std::atomic<int> torn{0}, reads{0};
    std::thread reader([&] {
        while (!done.load()) {
            const auto text = AtomicFile::ReadAll(file);
            ++reads;
            if (!text || (*text != a && *text != b)) ++torn;
        }
    });
    std::thread writerA([&] {
        for (int i = 0; i < 25; ++i) AtomicFile::Write(file, a);
    });
    std::thread writerB([&] {
        for (int i = 0; i < 25; ++i) AtomicFile::Write(file, b);
    });
    writerA.join();
    writerB.join();
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0) << "of " << reads.load() << " reads";
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"shared.bin"});
}

}  // namespace
}  // namespace eng
