#pragma once
// A tree variable or task input holding a sound ("Sound" in tree assets), made from a sound.
#include "engine/bt/SharedTypes.h"

namespace cat::tasks {

using SharedAudioclip = eng::bt::SharedAudioClip;

}  // namespace cat::tasks
