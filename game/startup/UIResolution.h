#pragma once
// Matches the canvas to the screen's height on wide screens and to its width on tall ones, when
// it first becomes active and again whenever the screen changes shape (a desktop window resized
// or made full screen), so a menu laid out for one shape never keeps the other's scale.
#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaler.h"

namespace cat {

class UIResolution : public eng::Behaviour {
    PAW_COMPONENT(UIResolution)
    eng::Ref<eng::CanvasScaler> CanvasSet;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Apply();
    int m_width = 0, m_height = 0;  // the screen the match was chosen for
};

}  // namespace cat
