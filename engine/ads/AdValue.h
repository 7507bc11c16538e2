#pragma once
// What an impression earned: a value in millionths of the currency unit.
#include <cstdint>
#include <string>

namespace eng::ads {

struct AdValue {
    std::string currencyCode = "USD";
    int64_t value = 0;
    int precision = 1;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
};

}  // namespace eng::ads
