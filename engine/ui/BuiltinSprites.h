#pragma once
// Shapes drawn without art: a soft-edged disc and a ring, white so that colours tint them.
#include <memory>

#include "engine/render/Texture2D.h"

namespace eng {

class BuiltinSprites {
public:
    static std::shared_ptr<Texture2D> Disc();
    static std::shared_ptr<Texture2D> Ring();
};

}  // namespace eng
