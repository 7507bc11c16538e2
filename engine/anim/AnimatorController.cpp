/*
 * Turns names and hashes of parameters and states into list positions, with -1 for a miss.
 * Parameter lookups answer from two maps that are only as current as the last Index call, while
 * state lookups scan the layer's list.
 */
#include "engine/anim/AnimatorController.h"

namespace eng {

int AnimatorController::ParameterIndex(const std::string& parameterName) const {
    auto it = m_parameterByName.find(parameterName);
    return it == m_parameterByName.end() ? -1 : it->second;
}

int AnimatorController::ParameterIndex(int32_t nameHash) const {
    auto it = m_parameterByHash.find(nameHash);
    return it == m_parameterByHash.end() ? -1 : it->second;
}

int AnimatorController::StateIndex(int layer, const std::string& stateName) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    std::string prefix = layers[layer].name + ".";
    // Both spellings match: in a layer "Base Layer", "Idle" and "Base Layer.Idle" give the same
    // index.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName || prefix + states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateIndex(int layer, int32_t hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

void AnimatorController::Index() {
    m_parameterByName.clear();
    m_parameterByHash.clear();
    for (size_t i = 0; i < parameters.size(); ++i) {
        // emplace keeps an existing entry, so for a repeated name or equal hashes the lower index
        // wins.
        m_parameterByName.emplace(parameters[i].name, static_cast<int>(i));
        m_parameterByHash.emplace(parameters[i].nameHash, static_cast<int>(i));
    }
}

}  // namespace eng
