#pragma once
// The scene's player of one-off sounds (button clicks, props, splashes).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"

namespace cat {

class AudioManager : public eng::Behaviour {
    PAW_COMPONENT(AudioManager)
    eng::Ref<eng::AudioSource> AudioSet;

    static inline eng::Ref<AudioManager> Instance;

    void VisitFields(eng::FieldVisitor& f) override { f("AudioSet", AudioSet); }
    void PlaySound(const std::shared_ptr<eng::AudioClip>& clip, bool IsOneShot);
    void PlaySound(const std::shared_ptr<eng::AudioClip>& clip, float volume, bool IsOneShot);

    static void ResetStatics() { Instance = nullptr; }

    static inline eng::StaticsRegistration s_statics{&AudioManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override { Instance = this; }
};

}  // namespace cat
