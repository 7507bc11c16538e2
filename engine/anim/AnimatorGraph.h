#pragma once
// The parts of an animator controller, as loaded from its asset: parameters, and per layer its
// states and the transitions between them. Names are resolved to indices at load time, so the
// animator's update does no string work.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

// The 32-bit name hash that states, tags and parameters are also known by (FNV-1a).
constexpr int32_t AnimatorNameHash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int32_t>(h);
}

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot test a bool or a set trigger; Greater / Less an int or float; Equals / NotEqual an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into the controller's parameters
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = -1;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;    // normalized time of the source state
    float duration = 0;    // cross-fade, seconds
    float offset = 0;      // normalized start time of the destination
    bool canTransitionToSelf = true;  // any-state transitions only
};

// A state hook as the asset describes it; every animator makes its own instance.
struct StateHookDef {
    std::string typeName;
    std::string fieldsJson;  // the hook's designer-set fields, as the asset wrote them
};

struct AnimatorStateDef {
    std::string name;
    int32_t nameHash = 0;
    int32_t fullPathHash = 0;
    std::string tag;
    int32_t tagHash = 0;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    int speedParameter = -1;  // a float parameter multiplying speed, or none
    bool loop = false;
    std::vector<AnimatorTransition> transitions;
    std::vector<StateHookDef> hooks;
};

struct AnimatorLayerDef {
    std::string name;
    float defaultWeight = 1;
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

}  // namespace eng
