#pragma once
// Clips the elements below it to the rectangle of its object; the object's own graphic is drawn
// only when showMaskGraphic is set.
#include "engine/scene/Component.h"

namespace eng {

class Mask : public Behaviour {
    PAW_COMPONENT(Mask)
    bool showMaskGraphic = true;

    void VisitFields(FieldVisitor& f) override { f("showMaskGraphic", showMaskGraphic); }
};

}  // namespace eng
