#pragma once
// Keeps a panel whole on any screen: when its designed size does not fit inside its parent
// (less Margin on every side), the panel is scaled down evenly until it does; it never grows.
// Drawing and hit-tests follow the scale, so everything on the panel stays where it is drawn.
#include "engine/scene/Component.h"

namespace cat {

class PanelFit : public eng::Behaviour {
    PAW_COMPONENT(PanelFit)
    float Margin = 10;  // canvas units

    void VisitFields(eng::FieldVisitor& f) override;
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace cat
