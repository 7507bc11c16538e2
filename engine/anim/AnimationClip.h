#pragma once
// A keyframe clip: curves on named child objects and blend shapes, events at clip times, a
// length in seconds and whether it loops. Clips are JSON assets ("animations/CatIdle.json",
// or one clip of a file of several: "animations/Cat.json#Idle"); see AnimationClipLoader.
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/ClipCurve.h"
#include "engine/scene/Asset.h"

namespace eng {

class AnimationClip : public Asset {
public:
    std::string name;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;  // sorted by time
    bool loop = false;

    float length() const { return m_length; }
    void length(float seconds) { m_length = seconds; }
    // Length from the last key or event when none was given.
    void FitLength();
    void SortEvents();

private:
    float m_length = 0;
};

}  // namespace eng
