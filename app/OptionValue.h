#pragma once
// Values of command-line options, checked with messages that say what the option needs
// ("--frames needs a whole number of at least 1"). Options are read as text and checked here, so
// every option of every command refuses a bad value the same way; add a check beside these.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

class OptionValue {
public:
    // A whole number in [atLeast, atMost]; nothing with error set otherwise.
    static std::optional<int64_t> WholeNumber(const std::string& option, const std::string& text, int64_t atLeast,
                                              int64_t atMost, std::string& error);
    // A finite number above zero (seconds, lengths).
    static std::optional<double> PositiveNumber(const std::string& option, const std::string& text,
                                                const std::string& unit, std::string& error);
};

}  // namespace app
