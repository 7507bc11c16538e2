#pragma once
// A headless cat with its voice repeat: a capture source, the voice source and the cat's other
// sound source on child objects, a test microphone fed by the room at 10000 samples a second,
// and the frame loop stepped through the room so that the microphone hears as time passes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/character/PlayerAniController.h"
#include "game/voice/RepeatStateMachine.h"
#include "game/voice/VoiceComponents.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MicFeeder.h"

namespace cat::test {

constexpr int kRate = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// The cat controller as a scene would script it: whether the cat is free, and the two bools.
class ScriptedController : public PlayerAniController {
    PAW_COMPONENT(ScriptedController)
    bool canSpeak = true;
    bool listen = false;
    bool speak = false;
    bool IsCanSpeak() override { return canSpeak; }
    void SetSpeakState(bool IsTalk) override { speak = IsTalk; }
    void SetListenState(bool IsListen) override { listen = IsListen; }
};

// A tone starting at full amplitude (cosine phase), so its first sample marks its onset.
inline std::vector<float> Tone(double frequency, double seconds, float amplitude = 0.6f, int rate = kRate) {
    std::vector<float> out(static_cast<size_t>(std::lround(seconds * rate)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * static_cast<float>(std::cos(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / rate));
    return out;
}

// A sweep from f0 to f1 at full amplitude from its first sample; no two stretches alike.
inline std::vector<float> Sweep(double f0, double f1, double seconds, float amplitude = 0.6f, int rate = kRate) {
    std::vector<float> out(static_cast<size_t>(std::lround(seconds * rate)));
    const double k = (f1 - f0) / seconds;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = amplitude * static_cast<float>(std::cos(2.0 * std::numbers::pi * (f0 * t + 0.5 * k * t * t)));
    }
    return out;
}

inline int FirstAbove(const std::vector<float>& data, float level, size_t from = 0) {
    for (size_t i = from; i < data.size(); ++i)
        if (std::abs(data[i]) > level) return static_cast<int>(i);
    return -1;
}

struct StateChange {
    RepeatStates state;
    float time;
};

class RepeatFixture : public ::testing::Test {
protected:
    RepeatFixture() {
        RegisterVoiceComponents();
        cat = eng::GameObject::Create("Cat");
        listen = AddSource("Listen");
        voice = AddSource("Voice");
        sounds = AddSource("Sounds");
    }

    // The machine with the scene's values; with a controller when useControl.
    RepeatStateMachine* MakeMachine(bool useControl = false) {
        if (useControl) controller = cat->AddComponent<ScriptedController>();
        machine = cat->AddComponent<RepeatStateMachine>();
        machine->IsUseControl = useControl;
        machine->AudioSourceListen = listen;
        machine->AudioSourcePlay = voice;
        machine->AudioSourcePlayer = sounds;
        return machine;
    }

    // Steps frames, noting every state the machine ends a frame in.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            room.Step();
            Note();
        }
    }
    void RunFor(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-4f))); }
    bool RunUntil(const std::function<bool()>& done, float timeoutSeconds = 20.0f) {
        const int maxFrames = static_cast<int>(std::ceil(timeoutSeconds / kFrame));
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        return done();
    }
    bool RunUntilState(RepeatStates wanted, float timeoutSeconds = 20.0f) {
        return RunUntil([&] { return machine->currentState() == wanted; }, timeoutSeconds);
    }
    // Starts the machine and lets it settle in Idle past its deaf half second.
    void SettleInIdle(float seconds = 1.0f) {
        ASSERT_TRUE(RunUntilState(RepeatStates::Idle, 2.0f));
        RunFor(seconds);
        ASSERT_EQ(machine->currentState(), RepeatStates::Idle);
    }
    // Game time at which the machine was last seen entering the state.
    float EnteredAt(RepeatStates wanted) const {
        for (auto it = changes.rbegin(); it != changes.rend(); ++it)
            if (it->state == wanted) return it->time;
        return -1;
    }
    // Voice-source playback time, each frame, until it stops.
    std::vector<float> PlaybackTimes(float timeoutSeconds = 20.0f) {
        std::vector<float> times;
        RunUntil([&] { return voice->isPlaying(); }, timeoutSeconds);
        while (voice->isPlaying() && times.size() < 100000) {
            times.push_back(voice->time());
            Step();
        }
        return times;
    }
    std::vector<float> PlayedClip() const {
        return voice->clip ? voice->clip->data() : std::vector<float>{};
    }

    eng::test::GameHarness h;
    eng::test::MicFeeder room{h, kRate};
    eng::GameObject* cat = nullptr;
    eng::AudioSource* listen = nullptr;
    eng::AudioSource* voice = nullptr;
    eng::AudioSource* sounds = nullptr;
    RepeatStateMachine* machine = nullptr;
    ScriptedController* controller = nullptr;
    std::vector<StateChange> changes;

private:
    eng::AudioSource* AddSource(const char* name) {
        eng::GameObject* child = eng::GameObject::Create(name);
        child->transform().SetParent(&cat->transform(), false);
        auto* source = child->AddComponent<eng::AudioSource>();
        source->playOnAwake = false;
        return source;
    }
    void Note() {
        if (!machine) return;
        if (changes.empty() || changes.back().state != machine->currentState())
            changes.push_back({machine->currentState(), eng::Time::time()});
    }
};

}  // namespace cat::test
