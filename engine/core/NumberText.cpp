/*
 * Formats numbers through the C and C++ library routines, using local buffers.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cstdio>

namespace eng {

std::string NumberText::Fixed(double value, int decimals) {
    char buffer[64];
    // A negative precision would count as omitted and print six decimals, hence the clamp to 0.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals, value);
    return buffer;
}

std::string NumberText::Integer(long long value) { return std::to_string(value); }

std::string NumberText::Shortest(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

}  // namespace eng
