#pragma once
// A call placed at a time of a clip: the animator calls the method `functionName` on the
// components of its object, passing the int, float or string argument the method takes.
#include <string>

namespace eng {

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

}  // namespace eng
