#pragma once
// The mini-game's sounds by name: "jump", "zippy", "coin", "gameOver" as effects and
// "background" as looping music. A single instance that survives scene loads.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"

namespace Brooktail {

class SoundManager : public eng::Behaviour {
    PAW_COMPONENT(SoundManager)

    std::shared_ptr<eng::AudioClip> jump;
    std::shared_ptr<eng::AudioClip> zippy;
    std::shared_ptr<eng::AudioClip> coin;
    std::shared_ptr<eng::AudioClip> gameOver;
    std::shared_ptr<eng::AudioClip> background;
    eng::Ref<eng::AudioSource> effectsSource;
    eng::Ref<eng::AudioSource> musicSource;
    bool muted = false;
    bool musicOn = true;

    static inline eng::Ref<SoundManager> Instance;

    void VisitFields(eng::FieldVisitor& f) override;

    // An effect by clip name, at full volume scale; unknown names are a warning.
    void PlaySound(const std::string& clipName);
    bool HasBackgroundMusic() const { return background != nullptr; }
    void PlayMusic(bool loop);
    void StopMusic();

    // Plays through the instance when there is one.
    static void Play(const std::string& clipName) {
        if (Instance) Instance->PlaySound(clipName);
    }
    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&SoundManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<eng::AudioClip> ClipNamed(const std::string& clipName) const;
};

}  // namespace Brooktail
