#pragma once
// Picks a graphics quality from the device's graphics interface: low on OpenGL ES 2.0 devices,
// high elsewhere.
#include "engine/render/Antialiasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/ColorCorrectionCurves.h"
#include "engine/scene/Component.h"

namespace cat {

class QualitySet : public eng::Behaviour {
    PAW_COMPONENT(QualitySet)
    eng::Ref<eng::Bloom> BloomSet;
    eng::Ref<eng::Antialiasing> AntiSet;
    eng::Ref<eng::ColorCorrectionCurves> ColorCorSet;

    // Levels 1 (low), 2 (medium) and 3 (high); any other level changes nothing.
    void SetQuality(int lev);

protected:
    void Start() override;
};

}  // namespace cat
