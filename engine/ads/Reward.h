#pragma once
// What a rewarded ad grants once it has been watched.
#include <string>

namespace eng::ads {

struct Reward {
    std::string type = "coins";
    double amount = 1;
};

}  // namespace eng::ads
