/*
 * Connects the audio types to the component registry and the asset system. The loaders return null
 * and set an error on failure; mixers and groups go through the engine's mixer cache, so a group
 * path and its mixer path lead to the same objects.
 */
#include "engine/audio/AudioModule.h"

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

namespace {

std::shared_ptr<Asset> LoadClip(const std::string& fullPath, const std::string& /*subName*/, std::string& error) {
    WavData wav;
    if (!WavFile::Read(fullPath, wav, &error)) return nullptr;
    const int frames = static_cast<int>(wav.frames());
    if (frames == 0) {
        error = "sound file '" + fullPath + "' holds no samples";
        return nullptr;
    }
    // The clip is named after the file without folder or extension: "sounds/meow.wav" becomes
    // "meow".
    auto clip = std::make_shared<AudioClip>(std::filesystem::path(fullPath).stem().string(), frames, wav.channels,
                                            wav.sampleRate);
    // Replaces the buffer of the new clip; the sample count must stay frames times channels to
    // match the sizes given above.
    clip->data() = std::move(wav.samples);
    return clip;
}

std::shared_ptr<Asset> LoadMixer(const std::string& fullPath, const std::string& /*subName*/, std::string& error) {
    return AudioEngine::Current().LoadMixer(fullPath, error);
}

// "audio/mixer.json#Robot" is the group Robot of that file's mixer; without a name, its Master.
std::shared_ptr<Asset> LoadGroup(const std::string& fullPath, const std::string& subName, std::string& error) {
    auto mixer = AudioEngine::Current().LoadMixer(fullPath, error);
    if (!mixer) return nullptr;
    auto group = subName.empty() ? mixer->master() : mixer->FindGroup(subName);
    if (!group) error = "mixer '" + fullPath + "' has no group \"" + subName + "\"";
    return group;
}

}  // namespace

void AudioModule::Register() {
    // Registration is guarded so that a repeated call does not register the component twice.
    if (!ComponentRegistry::Has(AudioSource::kTypeName)) ComponentRegistry::Register<AudioSource>();
    Assets::RegisterLoader<AudioClip>(&LoadClip);
    Assets::RegisterLoader<AudioMixer>(&LoadMixer);
    Assets::RegisterLoader<AudioMixerGroup>(&LoadGroup);
}

}  // namespace eng
