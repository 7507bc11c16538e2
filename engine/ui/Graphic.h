#pragma once
// A drawn user-interface element: a colour, and whether pointers hit it.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {

class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    void VisitFields(FieldVisitor& f) override;
};

}  // namespace eng
