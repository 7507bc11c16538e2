#pragma once
// The primary network's answer to its initialisation: the state of each mediation adapter.
#include <map>
#include <string>

namespace eng::ads {

struct InitializationStatus {
    std::map<std::string, bool> adapters;  // adapter name → ready
};

}  // namespace eng::ads
