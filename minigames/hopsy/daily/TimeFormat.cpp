#include "minigames/hopsy/daily/TimeFormat.h"

#include <cmath>
#include <cstdint>

namespace Tidewell {

std::string TimeFormat::SecondsToTimeFormat(double seconds) {
    int64_t whole = static_cast<int64_t>(seconds);
    int64_t hours = whole / 3600;
    int64_t minutes = (whole % 3600) / 60;
    double rest = std::fmod(seconds, 60.0);
    int64_t secs = static_cast<int64_t>(std::nearbyint(rest));  // the default rounding: halves to even
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(secs);
}

}  // namespace Tidewell
