#pragma once
// The days of the daily reward chain, and their names as the stored keys spell them.
#include <cstdint>
#include <string>

namespace Tidewell {

enum class DayItem : int32_t { DAY_1 = 0, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7, DAY_8, DAY_9 };

// "DAY_1" … "DAY_9".
inline std::string DayItemName(DayItem day) { return "DAY_" + std::to_string(static_cast<int>(day) + 1); }

}  // namespace Tidewell
