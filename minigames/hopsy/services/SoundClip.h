#pragma once
// One audio clip, the way every sound of the hopping game is referenced.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldVisitor.h"

namespace Tidewell {

struct SoundClip {
    std::shared_ptr<eng::AudioClip> audioClip;

    const std::shared_ptr<eng::AudioClip>& AudioClip() const { return audioClip; }

    void VisitFields(eng::FieldVisitor& f) { f("audioClip", audioClip); }
};

}  // namespace Tidewell
