#pragma once
// One immediate-mode drawing call of a frame, in screen pixels with the origin top left.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace eng {

struct GuiCommand {
    enum class Kind { Label, Texture };
    Kind kind = Kind::Label;
    Rect rect;
    std::string text;
    int fontSize = 0;
    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture2D> texture;
};

}  // namespace eng
