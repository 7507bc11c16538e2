#pragma once
// How a hopping animal looks mid-air: its "Body" child rises on an arc over the hop and
// lands again. The hop itself moves the animal's cell position in a straight line.
#include "engine/scene/Transform.h"

namespace Brooktail {

class HopPose {
public:
    static constexpr float kHeight = 0.35f;
    // t in [0, 1] over the hop; 1 puts the body back on the ground.
    static void Apply(eng::Transform& animal, float t);
};

}  // namespace Brooktail
