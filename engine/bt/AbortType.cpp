#include "engine/bt/AbortType.h"

namespace eng::bt {

const char* AbortTypeName(AbortType type) {
    switch (type) {
        case AbortType::Self: return "Self";
        case AbortType::LowerPriority: return "LowerPriority";
        case AbortType::Both: return "Both";
        case AbortType::None: break;
    }
    return "None";
}

std::optional<AbortType> AbortTypeFromName(const std::string& name) {
    for (AbortType t : {AbortType::None, AbortType::Self, AbortType::LowerPriority, AbortType::Both})
        if (name == AbortTypeName(t)) return t;
    return std::nullopt;
}

}  // namespace eng::bt
