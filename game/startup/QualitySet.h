#pragma once
// Picks a graphics quality from the device's graphics interface: low on OpenGL ES 2.0 devices
// and on software renderers (llvmpipe, softpipe), which draw on the CPU; high elsewhere.
#include <string>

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
    // The level Start picks for a graphics device description.
    static int LevelFor(const std::string& graphicsDevice);

protected:
    void Start() override;
};

}  // namespace cat
