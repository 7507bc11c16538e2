/*
 * Turns option text into numbers with std::from_chars, which ignores the locale, and words each
 * refusal with the option's name and the text given.
 */
#include "app/OptionValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace app {

namespace {

std::string WholeNumberNeed(const std::string& option, int64_t atLeast, int64_t atMost) {
    std::string need = option + " needs a whole number of at least " + std::to_string(atLeast);
    // An upper bound equal to the int maximum is left out of the message.
    if (atMost != std::numeric_limits<int>::max()) need += " and at most " + std::to_string(atMost);
    return need;
}

}  // namespace

std::optional<int64_t> OptionValue::WholeNumber(const std::string& option, const std::string& text, int64_t atLeast,
                                                int64_t atMost, std::string& error) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, value);
    // stop must reach the end, so "12x" is refused although 12 was parsed. A number too large for
    // int64_t sets failure.
    if (text.empty() || failure != std::errc() || stop != end || value < atLeast || value > atMost) {
        error = WholeNumberNeed(option, atLeast, atMost) + " (not \"" + text + "\")";
        return std::nullopt;
    }
    return value;
}

std::optional<double> OptionValue::PositiveNumber(const std::string& option, const std::string& text,
                                                  const std::string& unit, std::string& error) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf" and "nan", so isfinite is needed: a NaN would pass the value <= 0
    // test, which is false for it.
    if (text.empty() || failure != std::errc() || stop != end || !std::isfinite(value) || value <= 0) {
        error = option + " needs a number of " + unit + " above 0 (not \"" + text + "\")";
        return std::nullopt;
    }
    return value;
}

}  // namespace app
