#pragma once
// The device's local date and time. Normally the system clock; a test or a run (`--date`) can
// set it, after which it goes on from the set moment with the app's unscaled time.
#include <cstdint>

#include "engine/core/AppService.h"
#include "engine/platform/DateTime.h"

namespace eng {

class Clock : public AppService {
public:
    // Local date and time now.
    static DateTime Now();
    static int DayOfYear() { return Now().DayOfYear(); }
    static int64_t Ticks() { return Now().Ticks(); }
    // From now on the clock reads `moment`, advancing with unscaled time.
    static void Set(const DateTime& moment);
    // Back to the system clock.
    static void UseSystemClock();

private:
    static Clock& Current();
    DateTime Read() const;

    bool m_set = false;
    int64_t m_setTicks = 0;
    double m_setAtUnscaled = 0;
};

}  // namespace eng
