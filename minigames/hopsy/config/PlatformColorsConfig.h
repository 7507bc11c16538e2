#pragma once
// One palette: the colour of a platform's body and of its inner part.
#include "engine/math/Color.h"
#include "engine/scene/FieldVisitor.h"

namespace Tidewell {

struct PlatformColorsConfig {
    eng::Color platformColor = eng::Color::white();
    eng::Color platformInnerColor = eng::Color::white();

    const eng::Color& PlatformColor() const { return platformColor; }
    const eng::Color& PlatformInnerColor() const { return platformInnerColor; }

    void VisitFields(eng::FieldVisitor& f) {
        f("platformColor", platformColor);
        f("platformInnerColor", platformInnerColor);
    }
};

}  // namespace Tidewell
