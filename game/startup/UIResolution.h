#pragma once
// Matches the canvas to the screen's height on wide screens and to its width on tall ones.
#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaler.h"

namespace cat {

class UIResolution : public eng::Behaviour {
    PAW_COMPONENT(UIResolution)
    eng::Ref<eng::CanvasScaler> CanvasSet;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace cat
