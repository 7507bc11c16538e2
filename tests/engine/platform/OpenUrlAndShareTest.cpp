// Links and shares reach the platform's handlers; links that could become something else do not.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Share.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

TEST(OpenUrlTest, OnlyWebAndStoreLinksAreHandedOver) {
    test::GameHarness h;
    std::vector<std::string> handled;
    h.platform().urlOpener = [&](const std::string& url) { handled.push_back(url); };
    struct Case {
        const char* url;
        bool opened;
    };
    // Web addresses and the store scheme pass. A local file, a script, a text that reads like a
    // command-line option and an empty string are refused, each for its own reason, so keep one
    // case of each kind.
    const Case cases[] = {
        {"https://example.org/page", true},
        {"http://127.0.0.1:8080/x", true},
        {"market://details?id=com.pawvella.cat", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
    }
    // Checked in both places, the installed opener and the platform's own record, so a refused
    // link may not show up in either, and the accepted ones keep their order.
    const std::vector<std::string> expected{"https://example.org/page", "http://127.0.0.1:8080/x",
                                            "market://details?id=com.pawvella.cat"};
    EXPECT_EQ(handled, expected);
    EXPECT_EQ(h.platform().openedUrls, expected);
}

TEST(ShareTest, TextAndPictureSharesAreRecordedAndPassedOn) {
    test::GameHarness h;
    int shown = 0;
    h.platform().shareSheet = [&](const ShareRequest&) { ++shown; };
    Share::ShareTextWithImage(ShareRequest{"Share via...", "Pawvella", "come play", {}});
    // The last field holds the picture's bytes, empty for a share of text alone. These three bytes
    // are no real PNG; the test only asks that they arrive unchanged.
    Share::ShareTextWithImage(ShareRequest{"Share via...", "Pawvella", "look", {1, 2, 3}});
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(h.platform().shares.size(), 2u);
    EXPECT_EQ(h.platform().shares[0].text, "come play");
    EXPECT_TRUE(h.platform().shares[0].png.empty());
    EXPECT_EQ(h.platform().shares[1].png, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(h.platform().shares[1].chooserTitle, "Share via...");
}

}  // namespace
}  // namespace eng
