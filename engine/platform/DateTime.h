#pragma once
// A calendar date and time of day (local time, to the second), with the day of the year and
// "ticks": 100-nanosecond units since 1 January of year 1, as the game's date arithmetic uses.
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

struct DateTime {
    int year = 1;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    static constexpr int64_t kTicksPerSecond = 10'000'000;

    // 1..366.
    int DayOfYear() const;
    int64_t Ticks() const;
    static DateTime FromTicks(int64_t ticks);
    // "2023-09-12", "2023-09-12T10:00" or "2023-09-12T10:00:30"; none when malformed or not a
    // real date.
    static std::optional<DateTime> Parse(const std::string& text);
    // "2023-09-12T10:00:00".
    std::string ToString() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    bool operator==(const DateTime&) const = default;
};

}  // namespace eng
