#pragma once
// Seconds as "hours:minutes:seconds", each without leading zeros ("23:5:7"). The seconds are the
// remainder modulo 60 rounded half to even, so 59.5 or more shows as 60 ("23:59:60").
#include <string>

namespace Tidewell {

struct TimeFormat {
    static std::string SecondsToTimeFormat(double seconds);
};

}  // namespace Tidewell
