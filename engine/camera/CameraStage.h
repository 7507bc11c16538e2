#pragma once
// The ordered stages of one camera update. A rig fills the pose stage by stage; after each stage
// the rig's extensions may adjust it. Finalize comes last: what an extension writes there is the
// pose the camera gets.
#include <cstdint>

namespace eng {

enum class CameraStage : int32_t {
    Body = 0,      // position
    Aim = 1,       // rotation
    Noise = 2,     // shake and other small offsets
    Finalize = 3,  // last word on the whole pose
};

}  // namespace eng
