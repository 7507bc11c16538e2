#pragma once
// Base of every collider shape. A trigger collider reports entries and exits to the behaviours
// of its object instead of blocking. The shapes and the physics world build on this.
#include "engine/scene/Component.h"

namespace eng {

class Collider : public Component {
public:
    bool isTrigger = false;
    bool enabled = true;
};

}  // namespace eng
