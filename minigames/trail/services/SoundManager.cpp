/*
 * Turns sound names into clips and plays them on two separate sources, one for effects and one for
 * music, so stopping the music does not stop an effect. Other classes can call the static Play,
 * which does nothing while there is no instance.
 */
#include "minigames/trail/services/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"

namespace Brooktail {

void SoundManager::VisitFields(eng::FieldVisitor& f) {
    f("jump", jump);
    f("zippy", zippy);
    f("coin", coin);
    f("gameOver", gameOver);
    f("background", background);
    f("effectsSource", effectsSource);
    f("musicSource", musicSource);
    f("muted", muted);
    f("musicOn", musicOn);
}

void SoundManager::Awake() {
    eng::InstanceSlot::KeepFirst(Instance, this);
}

void SoundManager::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

std::shared_ptr<eng::AudioClip> SoundManager::ClipNamed(const std::string& clipName) const {
    if (clipName == "jump") return jump;
    if (clipName == "zippy") return zippy;
    if (clipName == "coin") return coin;
    if (clipName == "gameOver") return gameOver;
    if (clipName == "background") return background;
    eng::Log::Warning("SoundManager: no sound named " + clipName);
    return nullptr;
}

void SoundManager::PlaySound(const std::string& clipName) {
    auto clip = ClipNamed(clipName);
    // The lookup has already run, so an unknown name is logged even when muted. A known name with
    // no clip set is skipped without a warning.
    if (muted || !clip || !effectsSource) return;
    effectsSource->PlayOneShot(clip, 1.0f);
}

void SoundManager::PlayMusic(bool loop) {
    // Music obeys musicOn and effects obey muted; neither switch affects the other.
    if (!musicSource || !background || !musicOn) return;
    musicSource->clip = background;
    musicSource->loop = loop;
    musicSource->Play();
}

void SoundManager::StopMusic() {
    if (musicSource) musicSource->Stop();
}

}  // namespace Brooktail
