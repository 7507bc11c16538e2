// The promotion downloads' limits as the build settings give them, and the defaults that stand
// in for a value that is missing, unreadable or out of range.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/BuildSettings.h"
#include "game/promo/PromoDownloads.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

struct LimitCase {
    const char* timeoutMs;
    const char* maxBytes;
    int wantTimeoutMs;
    int wantConnectTimeoutMs;
    size_t wantMaxBytes;
};

TEST(PromoDownloads, TheLimitsComeFromTheBuildSettingsOrTheirDefaults) {
    eng::test::GameHarness harness;
    const int connectDefault = eng::WebRequestOptions{}.connectTimeoutMs;
    const LimitCase cases[] = {
        {"400", "200000", 400, 400, 200'000},             // a short limit shortens the connect limit too
        {"20000", "5000000", 20'000, connectDefault, 5'000'000},
        {"", "", 10'000, connectDefault, 2'000'000},       // unset
        {"soon", "2MB", 10'000, connectDefault, 2'000'000},  // unreadable
        {"0", "-1", 10'000, connectDefault, 2'000'000},    // not a positive number
        {"99999999999", "2000000", 10'000, connectDefault, 2'000'000},  // beyond a millisecond count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.timeoutMs) + " / " + c.maxBytes);
        std::string error;
        ASSERT_TRUE(eng::BuildSettings::Override("promo.timeoutMs", c.timeoutMs, error)) << error;
        ASSERT_TRUE(eng::BuildSettings::Override("promo.maxBytes", c.maxBytes, error)) << error;
        const eng::WebRequestOptions options = PromoDownloads::Options();
        EXPECT_EQ(options.timeoutMs, c.wantTimeoutMs);
        EXPECT_EQ(options.connectTimeoutMs, c.wantConnectTimeoutMs);
        EXPECT_EQ(options.maxBytes, c.wantMaxBytes);
    }
}

}  // namespace
}  // namespace cat::test
