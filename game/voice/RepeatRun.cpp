/*
 * Prepares a run in which a WAV file stands in for the microphone and the cat's answer is
 * recorded. HearWavFile comes first, since the cat starts its capture from whichever backend is
 * set by then. StartCat then records, loads, checks and routes in that order, and gives up at the
 * first step that fails.
 */
#include "game/voice/RepeatRun.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/WavFileMicrophone.h"
#include "engine/scene/App.h"
#include "engine/scene/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"
#include "game/voice/RepeatStateMachine.h"

namespace cat {

namespace {

// The machine runs silently when its sources are missing or it is switched off; each such gap
// would end in "0 utterances", so it is named instead. Empty when the cat can repeat.
std::string BrokenWiring(const RepeatStateMachine& cat) {
    std::string missing;
    auto note = [&](bool broken, const std::string& what) {
        // Joins the reasons with "; ", so an inactive object with a zero rate reports both in one
        // line.
        if (broken) missing += (missing.empty() ? "" : "; ") + what;
    };
    note(!cat.gameObject().activeInHierarchy(), "its object '" + cat.gameObject().name() + "' is inactive");
    note(!cat.enabled(), "the RepeatStateMachine is disabled");
    note(!cat.AudioSourceListen, "AudioSourceListen (the capture) is not set");
    note(!cat.AudioSourcePlay, "AudioSourcePlay (the cat's voice) is not set");
    note(cat.Mic_Rec_Freq <= 0, "Mic_Rec_Freq is " + std::to_string(cat.Mic_Rec_Freq));
    return missing;
}

}  // namespace

void RepeatRun::HearWavFile(const std::string& path) {
    eng::Microphone::SetBackend(std::make_shared<eng::WavFileMicrophone>(path, eng::WavFileMicrophone::Clock::Simulated));
}

RepeatStateMachine* RepeatRun::StartCat(eng::App& app, const std::string& scene, const std::string& voice,
                                        std::string& error) {
    // Started before the scene loads, so that sound from its first frames is in the recording.
    app.Service<eng::AudioEngine>().recorder().Start();
    app.scenes().LoadNow(scene);
    // The load is judged by its outcome: if another scene is still active, the requested one did
    // not load.
    if (eng::SceneManager::GetActiveScene().name() != scene) {
        error = "scene \"" + scene + "\" cannot be loaded";
        return nullptr;
    }
    // Inactive objects are searched too, so that BrokenWiring can name that cause instead of the
    // cat seeming absent.
    auto* cat = eng::FindObjectOfType<RepeatStateMachine>(true);
    if (!cat) {
        error = "scene \"" + scene + "\" has no cat with a voice (no RepeatStateMachine)";
        return nullptr;
    }
    if (const std::string broken = BrokenWiring(*cat); !broken.empty()) {
        error = "the cat in scene \"" + scene + "\" cannot repeat anything: " + broken;
        return nullptr;
    }
    std::string loadError;
    auto group = eng::Assets::Load<eng::AudioMixerGroup>(eng::AudioMixer::GroupPath(voice), &loadError);
    if (!group) {
        error = "voice \"" + voice + "\" cannot be loaded: " + loadError;
        return nullptr;
    }
    // AudioSourcePlay is known to be set here, because BrokenWiring has already turned away a cat
    // without it.
    cat->AudioSourcePlay->outputAudioMixerGroup = group;
    return cat;
}

}  // namespace cat
