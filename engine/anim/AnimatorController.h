#pragma once
// An animator controller asset ("animators/Cat.json"): parameters and layers of states. Shared
// by every Animator that uses it; each animator keeps its own parameter values and play state.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorGraph.h"
#include "engine/scene/Asset.h"

namespace eng {

class AnimatorController : public Asset {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorLayerDef> layers;

    // -1 when there is no such parameter / state.
    int ParameterIndex(const std::string& parameterName) const;
    int ParameterIndex(int32_t nameHash) const;
    int StateIndex(int layer, const std::string& stateName) const;
    int StateIndex(int layer, int32_t hash) const;  // short name or full path hash

    // After parameters and states are filled in: the lookup tables.
    void Index();

private:
    std::unordered_map<std::string, int> m_parameterByName;
    std::unordered_map<int32_t, int> m_parameterByHash;
};

}  // namespace eng
