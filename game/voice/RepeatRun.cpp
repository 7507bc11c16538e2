#include "game/voice/RepeatRun.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/WavFileMicrophone.h"
#include "engine/scene/App.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"
#include "game/voice/RepeatStateMachine.h"

namespace cat {

void RepeatRun::HearWavFile(const std::string& path) {
    eng::Microphone::SetBackend(std::make_shared<eng::WavFileMicrophone>(path, eng::WavFileMicrophone::Clock::Simulated));
}

RepeatStateMachine* RepeatRun::StartCat(eng::App& app, const std::string& scene, const std::string& voice,
                                        std::string& error) {
    app.Service<eng::AudioEngine>().recorder().Start();
    app.scenes().LoadNow(scene);
    if (eng::SceneManager::GetActiveScene().name() != scene) {
        error = "scene \"" + scene + "\" cannot be loaded";
        return nullptr;
    }
    auto* cat = eng::FindObjectOfType<RepeatStateMachine>();
    if (!cat || !cat->AudioSourcePlay) {
        error = "scene \"" + scene + "\" has no cat with a voice (RepeatStateMachine with AudioSourcePlay)";
        return nullptr;
    }
    std::string loadError;
    auto group = eng::Assets::Load<eng::AudioMixerGroup>(eng::AudioMixer::GroupPath(voice), &loadError);
    if (!group) {
        error = "voice \"" + voice + "\" cannot be loaded: " + loadError;
        return nullptr;
    }
    cat->AudioSourcePlay->outputAudioMixerGroup = group;
    return cat;
}

}  // namespace cat
