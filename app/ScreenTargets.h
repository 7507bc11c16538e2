#pragma once
// Where a named scene object stands on the screen, for input scripts that aim at objects: a UI
// element's rectangle centre, else the centre of its collider or renderer bounds seen by the
// main camera, else its position seen by that camera. Only active objects can be aimed at; an
// object behind the camera or without a camera to see it has no screen point.
#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace app {

class ScreenTargets {
public:
    static std::optional<eng::Vector2> Locate(const std::string& objectPath);
};

}  // namespace app
