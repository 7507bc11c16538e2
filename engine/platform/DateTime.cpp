/*
 * Converts between calendar fields and a tick count, and between fields and text. DaysBefore
 * carries the calendar arithmetic for Ticks and DayOfYear, while FromTicks takes the count apart
 * again, from years down to seconds. Only Parse checks ranges; the other conversions expect a
 * valid date.
 */
#include "engine/platform/DateTime.h"

#include <cstdio>

namespace eng {

namespace {

// Days from 1 January of year 1 to the first of the given month (proleptic Gregorian).
int64_t DaysBefore(int year, int month) {
    int64_t y = year - 1;
    // Adds one leap day per four years, less the centuries, plus every fourth century. For 2024, y
    // is 2023: 738395 + 505 - 20 + 5 = 738885 days.
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m) days += DateTime::DaysInMonth(year, m);
    return days;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 has 0 days, which also keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// 1 March 2024: 60 days before the month, plus 1, is day 61.
int DateTime::DayOfYear() const { return static_cast<int>(DaysBefore(year, month) - DaysBefore(year, 1)) + day; }

int64_t DateTime::Ticks() const {
    int64_t days = DaysBefore(year, month) + (day - 1);
    int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return seconds * kTicksPerSecond;
}

// Expects ticks of zero or more. Fractions of a second are dropped.
DateTime DateTime::FromTicks(int64_t ticks) {
    int64_t seconds = ticks / kTicksPerSecond;
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    DateTime d;
    // Whole 400-year cycles first, then years one by one (at most 400 steps).
    d.year = 1 + static_cast<int>(days / 146097) * 400;
    days %= 146097;
    while (days >= (IsLeapYear(d.year) ? 366 : 365)) {
        days -= IsLeapYear(d.year) ? 366 : 365;
        ++d.year;
    }
    d.month = 1;
    // Fewer days than the year holds are left here, so the loop ends by December.
    while (days >= DaysInMonth(d.year, d.month)) {
        days -= DaysInMonth(d.year, d.month);
        ++d.month;
    }
    d.day = static_cast<int>(days) + 1;
    d.hour = static_cast<int>(rest / 3600);
    d.minute = static_cast<int>(rest % 3600 / 60);
    d.second = static_cast<int>(rest % 60);
    return d;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    DateTime d;
    char tail = 0;
    int consumed = 0;
    int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &d.year, &d.month, &d.day, &consumed);
    // Requiring 10 characters read turns away unpadded dates such as "2023-9-12".
    if (fields != 3 || consumed != 10) return std::nullopt;
    std::string rest = text.substr(10);
    if (!rest.empty()) {
        int timeConsumed = 0;
        if (std::sscanf(rest.c_str(), "T%2d:%2d%n", &d.hour, &d.minute, &timeConsumed) != 2 || timeConsumed != 6)
            return std::nullopt;
        rest = rest.substr(6);
        if (!rest.empty()) {
            int secondsConsumed = 0;
            // The extra %c catches trailing text: anything after the seconds makes the count 2 and
            // the parse fails.
            if (std::sscanf(rest.c_str(), ":%2d%n%c", &d.second, &secondsConsumed, &tail) != 1 || secondsConsumed != 3)
                return std::nullopt;
        }
    }
    // Depends on the year too: 29 February passes for 2024 but not for 2023.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month))
        return std::nullopt;
    if (d.hour > 23 || d.minute > 59 || d.second > 59 || d.hour < 0 || d.minute < 0 || d.second < 0)
        return std::nullopt;
    return d;
}

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

}  // namespace eng
