#pragma once
// The cat's voice repeat: keeps the microphone rolling into a 20-second circular capture clip,
// notices when the player speaks, captures the utterance until the player has been quiet for a
// while and plays it back through the cat's voice source.
//
//   PlayAction ──(cat free)──▶ Idle ──(peak > threshold)──▶ Listen ──(0.8 s quiet or 14.4 s)──▶ Speak
//        ▲                      ▲                                                               │
//        └── any request ───────┴──────────(playback stopped, 1 s passed, output quiet)────────┘
//
// Other code steers it only by writing currentState. Pause and Stop do no per-frame work; Stop
// (no microphone permission) ignores every request but Restart. Making the component inactive
// or pausing the app ends the microphone and leaves the machine in Pause.
//
// Loudness is a peak: the largest absolute sample of the latest 256 captured samples. The
// detection threshold is the mean of the loudest peaks of the last five half-second windows
// (never below 0.1), recomputed only while idle.
#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/character/CatRepeat.h"
#include "game/voice/RepeatStates.h"
#include "game/voice/UtteranceClipBuilder.h"

namespace cat {

class PlayerAniController;

class RepeatStateMachine : public eng::Behaviour, public CatRepeat {
    PAW_COMPONENT(RepeatStateMachine)
    static constexpr int kWindowSamples = 256;
    static constexpr int kSpectrumBins = 64;
    static constexpr int kRingLength = 5;
    static constexpr int kCaptureSeconds = 20;

    // Set by the scene (or the code that builds the cat); read by the machine.
    // true: the animation bools and the may-speak test go through the sibling controller.
    bool IsUseControl = false;
    float RecLowLimit = 0.1f;   // floor of the adaptive threshold
    int32_t Mic_Rec_Freq = 10000;     // capture rate
    int32_t Mic_Max_Rec_Sec = 15;     // upper bound of one utterance
    float AvgVol_Duration = 1;        // silence countdown while listening
    float AvgVol_DurationStart = 0.8f;  // silence that ends an utterance
    eng::Ref<eng::AudioSource> AudioSourceListen;  // holds the capture clip; never played
    eng::Ref<eng::AudioSource> AudioSourcePlay;    // the cat's voice
    eng::Ref<eng::AudioSource> AudioSourcePlayer;  // the cat's other sounds (own may-speak test)

    void VisitFields(eng::FieldVisitor& f) override;

    RepeatStates currentState() const { return state; }
    void currentState(RepeatStates requested);
    // The cat's controller and sounds: the cat is busy (currentState = PlayAction).
    void RequestPlayAction() override { currentState(RepeatStates::PlayAction); }
    // Raised with the new state each time the stored state changes, before its entry action.
    eng::Event<RepeatStates> stateChanged;

    // Read access to what the machine keeps for itself (tests, the voice panel, tools).
    float recCurrent() const { return RecCurrent; }
    const std::array<float, kRingLength>& recArray() const { return RecArray; }
    float hadRecSecs() const { return Had_Rec_Secs; }
    float hadPlySecs() const { return Had_Ply_Secs; }
    float avgVol() const { return AvgVol; }
    float idleStartTime() const { return IdleStartTime; }
    int32_t recStartPos() const { return m_rec_start_pos; }
    int32_t recEndPos() const { return m_rec_end_pos; }
    bool isPaused() const { return IsPaused; }
    bool isActive() const { return IsActive; }
    // The output spectrum last read while waiting for quiet after playback.
    const std::array<float, kSpectrumBins>& lastSpectrum() const { return spectrum; }

    // The per-frame handlers and the loudness measure, as the frame calls them.
    void Idle_StateUpdate();
    void Listen_StateUpdate();
    void Speak_StateUpdate();
    void PlayAction_StateUpdate();
    float CalAvgVol(bool setCurrent);
    void SetRecCurrent();
    // May the cat listen or talk now (the controller's test with IsUseControl).
    bool IsCanSpeak();

    // The cut point of the playback in clip seconds: the utterance less a third of the
    // silence that ended it.
    float PlaybackEnd() const { return Had_Rec_Secs - AvgVol_DurationStart / 3; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    // What only the machine changes; read through the accessors above.
    float RecCurrent = 0.1f;    // the current detection threshold
    int32_t ArrayIndex = 0;     // write index of the threshold ring
    float ArrayTime = 0;        // time spent in the current half-second window
    float MaxAvgVol = 0.1f;     // loudest peak of the current window
    std::array<float, kRingLength> RecArray{0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    float Had_Rec_Secs = 0;           // length of the utterance, lead-in included
    float Had_Ply_Secs = 0;           // playback position, then time since playback stopped
    float AvgVol = 0;                 // the latest loudness peak
    eng::Ref<PlayerAniController> PlayerControl;   // resolved at start with IsUseControl
    eng::Ref<eng::Animator> PlayerAni;             // the cat's animator, resolved at start
    RepeatStates state = RepeatStates::Pause;
    std::array<float, kWindowSamples> m_dataForCalAvgVol{};
    float IdleStartTime = 0;
    int32_t m_rec_start_pos = 0;
    int32_t m_rec_end_pos = 0;
    std::array<float, kSpectrumBins> spectrum{};
    bool IsPaused = false;
    bool IsActive = false;

    void SetState(RepeatStates value);
    float CalAvgVol(bool setCurrent, int capturePosition, bool hasDevice);
    void ExitState(RepeatStates leaving);
    void EnterState(RepeatStates entering);
    void Idle_EnterState();
    void Listen_EnterState();
    void Listen_ExitState();
    void Speak_ExitState();
    void PlayAction_EnterState();
    void StopReset();
    void StopRecord();
    eng::Co SpeakSequence();
    void PlayUtterance();
    void CancelSpeakSequence();

    void SetListenFlag(bool on);
    void SetSpeakFlag(bool on);
    bool OwnIsCanSpeak() const;
    static bool MicrophoneAllowed();
    static bool HasMicrophoneDevice();
    static bool MicrophoneRecording();
    int CaptureFrames() const;

    UtteranceClipBuilder m_clipBuilder;
    eng::CoHandle m_speakSequence;
    bool m_playbackStarted = false;  // the speak sequence has reached its Play
};

}  // namespace cat
