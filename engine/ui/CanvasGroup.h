#pragma once
// Fades and blocks a whole subtree of user-interface elements: its alpha multiplies into every
// element below it, and with blocksRaycasts false (or interactable false for controls) pointers
// pass through. ignoreParentGroups stops groups further up from having a say.
#include "engine/scene/Component.h"

namespace eng {

class CanvasGroup : public Behaviour {
    PAW_COMPONENT(CanvasGroup)
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void VisitFields(FieldVisitor& f) override {
        f("alpha", alpha);
        f("interactable", interactable);
        f("blocksRaycasts", blocksRaycasts);
        f("ignoreParentGroups", ignoreParentGroups);
    }
};

}  // namespace eng
