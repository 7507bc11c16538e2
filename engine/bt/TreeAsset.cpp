#include "engine/bt/TreeAsset.h"

namespace eng::bt {

const TreeVariableDef* TreeAsset::FindVariable(const std::string& name) const {
    for (const TreeVariableDef& v : variables)
        if (v.name == name) return &v;
    return nullptr;
}

}  // namespace eng::bt
