#pragma once
// The click of the walk scenes' and the courtyard's buttons, through the scene's sound player.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace cat {

class WalkMenuSound {
public:
    static void Play(const std::shared_ptr<eng::AudioClip>& clip);
};

}  // namespace cat
