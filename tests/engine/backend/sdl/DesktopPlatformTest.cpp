// The desktop's URL handler and share sheet: a link reaches xdg-open as one argument, whatever
// it holds; store links only show a notice; a shared picture lands in the data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/backend/sdl/DesktopShareSheet.h"
#include "engine/backend/sdl/DesktopUrlOpener.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open first on PATH that writes each argument on a line of its own.
class FakeXdgOpen {
public:
    // Saves PATH before changing it, with an empty string if it was unset, so that the destructor
    // can put it back.
    FakeXdgOpen() : m_folder(DataFolder::MakeTempDir("xdg")), m_oldPath(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const fs::path script = m_folder / "xdg-open";
        // The script writes to args.tmp and renames it when done. The name args therefore appears
        // with its full content, and a reader that waits for it cannot catch half a list.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                     (m_folder / "args").string() + ".tmp\"\nmv \"" + (m_folder / "args").string() +
                                     ".tmp\" \"" + (m_folder / "args").string() + "\"\n";
        // The stream creates a plain file; without the execute permission the search along PATH
        // would pass over it.
        fs::permissions(script, fs::perms::owner_all);
        setenv("PATH", (m_folder.string() + ":" + m_oldPath).c_str(), 1);
    }
    // PATH is restored before the folder goes, and the error-code form of remove_all keeps a
    // failed removal from throwing out of the destructor.
    ~FakeXdgOpen() {
        setenv("PATH", m_oldPath.c_str(), 1);
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
    // The arguments of the last call, once it has run.
    std::string Arguments() const {
        // The script runs in a process of its own, so this polls for up to 200 x 10 ms = 2 s. If
        // it never ran, the stream fails to open and the result is an empty string.
        for (int i = 0; i < 200 && !fs::exists(m_folder / "args"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(m_folder / "args");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Looks once without waiting, so a caller expecting no call must first allow time for one.
    bool Called() const { return fs::exists(m_folder / "args"); }
    const fs::path& folder() const { return m_folder; }

private:
    fs::path m_folder;
    std::string m_oldPath;
};

TEST(DesktopUrlOpenerTest, ALinkIsOneArgumentAndNoShellReadsIt) {
    test::GameHarness h;
    FakeXdgOpen xdg;
    // A shell would split this at the semicolon and ampersand, turn ${IFS} into a blank and run
    // touch, which would create the file checked for below. The link has no literal space, since
    // such links are refused.
    const std::string link = "https://example.org/?a=1;touch${IFS}" + (xdg.folder() / "pwned").string() + "&b=$(id)";
    ASSERT_TRUE(DesktopUrlOpener::Open(link));
    // The script ends each argument with a newline, so a link split in two would give an extra
    // line and fail the comparison.
    EXPECT_EQ(xdg.Arguments(), link + "\n");
    EXPECT_FALSE(fs::exists(xdg.folder() / "pwned"));
}

TEST(DesktopUrlOpenerTest, StoreLinksShowANoticeAndOtherSchemesAreRefused) {
    test::GameHarness h;
    FakeXdgOpen xdg;
    // Counts as handled although no program starts: the notice in the log is the whole effect.
    EXPECT_TRUE(DesktopUrlOpener::Open("market://details?id=com.pawvella.owl"));
    EXPECT_TRUE(Log::ContainsFragment("market://details?id=com.pawvella.owl"));
    for (const char* refused : {"file:///etc/passwd", "https://", "https://example.org/a b", "--help"})
        EXPECT_FALSE(DesktopUrlOpener::Open(refused)) << refused;
    // Gives a wrongly started script time to leave its file before the single look that follows.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(xdg.Called());
}

TEST(DesktopShareSheetTest, ThePictureIsSavedInTheDataFolder) {
    test::GameHarness h;
    ShareRequest request{"Share via...", "Pawvella", "look", {0x89, 'P', 'N', 'G'}};
    auto saved = DesktopShareSheet::SavePicture(request);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->parent_path(), h.dataFolder());
    EXPECT_EQ(fs::file_size(*saved), 4u);
    // With no picture bytes there is nothing to save, so the result is empty rather than a
    // zero-length file.
    request.png.clear();
    EXPECT_FALSE(DesktopShareSheet::SavePicture(request).has_value());
}

}  // namespace
}  // namespace eng
