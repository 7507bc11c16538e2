// The local clock: calendar arithmetic (day of the year, ticks), the date texts a run accepts,
// and a set clock that goes on with the app's unscaled time.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

TEST(DateTime, DayOfYearAndTicksMatchTheCalendar) {
    struct Case {
        DateTime date;
        int dayOfYear;
        int64_t ticks;
    };
    const Case cases[] = {
        {{2023, 9, 12, 10, 0, 0}, 255, 638301096000000000},
        {{2024, 12, 31, 23, 59, 59}, 366, 638712863990000000},  // leap year
        {{2000, 2, 29, 12, 0, 0}, 60, 630874224000000000},      // a century leap day
        {{1, 1, 1, 0, 0, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.date.Ticks(), c.ticks);
        EXPECT_EQ(DateTime::FromTicks(c.ticks), c.date) << "ticks read back to the same moment";
    }
}

TEST(DateTime, ParsesDatesWithOrWithoutTheTimeAndRefusesAnythingElse) {
    EXPECT_EQ(DateTime::Parse("2023-09-12T10:00"), (DateTime{2023, 9, 12, 10, 0, 0}));
    EXPECT_EQ(DateTime::Parse("2023-09-12"), (DateTime{2023, 9, 12, 0, 0, 0}));
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:58"), (DateTime{2024, 2, 29, 23, 59, 58}));
    for (const char* bad : {"", "2023-9-12", "2023-09-31", "2023-02-29", "2023-13-01", "2023-09-12T24:00",
                            "2023-09-12T10:60", "2023-09-12 10:00", "2023-09-12T10:00Z", "12/09/2023", "2023-09-12T10"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(Clock, ASetClockReadsTheSetMomentAndGoesOnWithUnscaledTime) {
    test::GameHarness h;
    Clock::Set({2023, 9, 20, 23, 59, 0});
    EXPECT_EQ(Clock::Now(), (DateTime{2023, 9, 20, 23, 59, 0}));
    Time::timeScale(0);  // a paused game does not stop the device's clock
    h.RunFor(61);
    EXPECT_EQ(Clock::Now().day, 21);
    EXPECT_EQ(Clock::Now().minute, 0);
    EXPECT_EQ(Clock::DayOfYear(), 264);
    Clock::UseSystemClock();
    EXPECT_GE(Clock::Now().year, 2024) << "the system's own date again";
}

}  // namespace
}  // namespace eng
