#pragma once
// What the stick and the walk menus know of the scene's selection menu (the room's restyle
// buttons): that it can be put away. The menu itself lives with the world's components, which sit
// above movement and the menus, so both reach it through this and find it as a component.
#include "engine/scene/Component.h"

namespace cat {

class SelectionButtons : public eng::Behaviour {
public:
    // Hides whatever selection button is on screen; nothing when none is.
    virtual void HideAllButton() = 0;
};

}  // namespace cat
