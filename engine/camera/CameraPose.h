#pragma once
// What a camera rig computes each update: where the camera stands, where it looks, how wide it
// sees. Rigs only compute poses; the one at the top of a chain puts its pose on a real Camera.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

struct CameraPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float fieldOfView = 60;  // vertical, degrees
};

}  // namespace eng
