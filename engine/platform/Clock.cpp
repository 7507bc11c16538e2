/*
 * Tells the local time from the system or from a moment given to Set. After Set, each read adds
 * the unscaled time passed since then, so both values are stored together; UseSystemClock only
 * clears the flag.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/ServiceRegistry.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

DateTime SystemLocalTime() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    DateTime d;
    // The C library counts years from 1900 and months from 0.
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec < 60 ? local.tm_sec : 59;  // a leap second reads as :59
    return d;
}

}  // namespace

Clock& Clock::Current() { return ServiceRegistry::Current().Get<Clock>(); }

DateTime Clock::Read() const {
    if (!m_set) return SystemLocalTime();
    double elapsed = Time::State().unscaledTime - m_setAtUnscaled;
    auto ticks = static_cast<int64_t>(elapsed * static_cast<double>(DateTime::kTicksPerSecond));
    // 1.5 seconds add 15,000,000 ticks. Negative elapsed time counts as zero, so the clock never
    // reads earlier than the set moment.
    return DateTime::FromTicks(m_setTicks + (ticks > 0 ? ticks : 0));
}

DateTime Clock::Now() { return Current().Read(); }

void Clock::Set(const DateTime& moment) {
    Clock& clock = Current();
    clock.m_set = true;
    clock.m_setTicks = moment.Ticks();
    clock.m_setAtUnscaled = Time::State().unscaledTime;
}

void Clock::UseSystemClock() { Current().m_set = false; }

}  // namespace eng
