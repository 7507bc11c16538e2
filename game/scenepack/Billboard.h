#pragma once
// Turns to face the main camera every frame (after the camera has moved).
#include "engine/scene/Component.h"

namespace cat::scenepack {

class Billboard : public eng::Behaviour {
    PAW_COMPONENT(Billboard)

protected:
    void LateUpdate() override;
};

}  // namespace cat::scenepack
