#pragma once
// A stick: two axes in -1..1 whose combined length never exceeds 1.
#include "engine/math/Vector2.h"

namespace eng {

struct TwoAxisInputControl {
    float X = 0.0f;
    float Y = 0.0f;

    Vector2 Value() const { return {X, Y}; }
    bool IsCentred() const { return X == 0.0f && Y == 0.0f; }
    void Update(Vector2 value) {
        Vector2 v = Vector2::ClampMagnitude(value, 1.0f);
        X = v.x;
        Y = v.y;
    }
};

}  // namespace eng
