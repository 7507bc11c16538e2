#pragma once
// One ad request of the primary network: optional keywords and extras sent with a load.
#include <map>
#include <string>
#include <vector>

namespace eng::ads {

struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

}  // namespace eng::ads
