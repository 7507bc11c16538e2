#pragma once
// Immediate-mode drawing from OnGUI: labels and textures in screen pixels, origin top left.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/GUIStyle.h"

namespace eng {

class GUI {
public:
    static void Label(const Rect& position, const std::string& text);
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
    // Drawn tinted with GUI::color.
    static void DrawTexture(const Rect& position, const std::shared_ptr<Texture2D>& texture);
    static Color color();
    static void color(const Color& value);
};

}  // namespace eng
