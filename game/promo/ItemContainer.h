#pragma once
// One entry handed to the more-apps list view: icon, title, and what a tap does.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace cat {

struct ItemContainer {
    std::shared_ptr<eng::Texture2D> sprite;
    std::string appName;
    std::function<void()> btnAction;
};

}  // namespace cat
