#pragma once
// The one process-wide random generator. Range(int a, int b) is in [a, b) (a when a >= b),
// Range(float a, float b) and value() include both ends.
#include <cstdint>

namespace eng {

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

}  // namespace eng
