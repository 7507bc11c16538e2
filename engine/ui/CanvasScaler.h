#pragma once
// Scales a canvas to the screen. With ScaleWithScreenSize and MatchWidthOrHeight, a match of 0
// fits the reference width to the screen's width, 1 its height, and values between blend the two
// on a logarithmic scale.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {

class CanvasScaler : public Behaviour {
    PAW_COMPONENT(CanvasScaler)
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{480, 800};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;

    void VisitFields(FieldVisitor& f) override;
    float scaleFactor() const;
};

}  // namespace eng
