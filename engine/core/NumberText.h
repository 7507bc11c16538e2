#pragma once
// Number texts as the game writes them: "f2" is fixed with two decimals, integers without
// grouping, doubles in their shortest round-trip form.
#include <string>

namespace eng {

class NumberText {
public:
    static std::string Fixed(double value, int decimals);  // Fixed(3.14159, 2) == "3.14"
    static std::string Integer(long long value);
    static std::string Shortest(double value);
};

}  // namespace eng
