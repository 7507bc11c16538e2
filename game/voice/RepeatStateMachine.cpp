/*
 * Listens for a sound above a self-adjusting threshold, cuts it out of the looping capture and
 * plays it back. The usual path is PlayAction, Idle, Listen, Speak and Idle again; a busy cat
 * sends Listen back to PlayAction, and a refused microphone leads to Stop. Update runs the current
 * state's step, which asks currentState for the next state. The steps share the capture clip in
 * AudioSourceListen, the start and end positions within it, and AvgVol, the latest loudness.
 * Pausing or disabling goes through StopRecord instead, which sets the state directly.
 */
#include "game/voice/RepeatStateMachine.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Permissions.h"
#include "engine/scene/GameObject.h"
#include "game/character/PlayerAniController.h"

namespace cat {

namespace {

constexpr const char* kDefaultDevice = "";
constexpr float kIdleDeafSeconds = 0.5f;   // no detection this long after entering Idle
constexpr float kWindowSeconds = 0.5f;     // one slot of the threshold ring
constexpr float kCapHeadroom = 0.6f;       // an utterance ends this long before the cap
constexpr float kQuietAfterStop = 1.0f;    // wait after the playback stopped
constexpr float kQuietSum = 0.01f;         // watched spectrum bins summing below this are quiet
constexpr float kWrappedStep = 0.1f;       // each step of a wrapped utterance's copy
constexpr int kMinMeasuredSamples = 100;   // a shorter window right after a wrap is not measured

// The largest absolute sample. Eight running maxima side by side instead of one chain, so the
// comparisons do not wait on each other (and vectorise).
float PeakOf(const float* samples, int count) {
    constexpr int kLanes = 8;
    std::array<float, kLanes> lanes{};
    int i = 0;
    for (; i + kLanes <= count; i += kLanes)
        for (int k = 0; k < kLanes; ++k)
            lanes[static_cast<size_t>(k)] = std::max(lanes[static_cast<size_t>(k)], std::abs(samples[i + k]));
    float peak = 0;
    for (float lane : lanes) peak = std::max(peak, lane);
    // Takes the samples left over when the count is no multiple of eight: of 1027, the lanes cover
    // 1024 and this loop covers 3.
    for (; i < count; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

}  // namespace

void RepeatStateMachine::VisitFields(eng::FieldVisitor& f) {
    f("IsUseControl", IsUseControl);
    f("Mic_Rec_Freq", Mic_Rec_Freq);
    f("Mic_Max_Rec_Sec", Mic_Max_Rec_Sec);
    f("AvgVol_Duration", AvgVol_Duration);
    f("AvgVol_DurationStart", AvgVol_DurationStart);
    f("AudioSourceListen", AudioSourceListen);
    f("AudioSourcePlay", AudioSourcePlay);
    f("AudioSourcePlayer", AudioSourcePlayer);
    f("state", state);
}

// ---- lifecycle ----

void RepeatStateMachine::OnEnable() { IsActive = true; }

void RepeatStateMachine::Start() {
    // PlayAction does not touch the microphone; its first update that finds the cat free moves on
    // to Idle, whose entry starts the capture.
    currentState(RepeatStates::PlayAction);
    if (!IsUseControl) return;
    PlayerControl = GetComponent<PlayerAniController>();
    if (!PlayerControl)
        eng::Log::Warning("RepeatStateMachine on '" + gameObject().name() +
                          "': IsUseControl is set but the object has no PlayerAniController; using its own test");
}

void RepeatStateMachine::OnDisable() {
    IsActive = false;
    StopRecord();
}

// IsPaused remembers that this method did the pausing, so a resume without a matching pause, or on
// a disabled machine, changes nothing. Resuming enters Idle, which starts the capture again.
void RepeatStateMachine::OnApplicationPause(bool paused) {
    if (paused) {
        if (!IsActive) return;
        IsPaused = true;
        eng::Log::Info(" ======= Enter Pause");
        StopRecord();
    } else if (IsPaused && IsActive) {
        eng::Log::Info(" ======= Exit Pause");
        IsPaused = false;
        currentState(RepeatStates::Idle);
    }
}

void RepeatStateMachine::Update() {
    switch (state) {
        case RepeatStates::Idle: Idle_StateUpdate(); break;
        case RepeatStates::Listen: Listen_StateUpdate(); break;
        case RepeatStates::Speak: Speak_StateUpdate(); break;
        case RepeatStates::PlayAction: PlayAction_StateUpdate(); break;
        case RepeatStates::Pause:
        case RepeatStates::Stop:
        case RepeatStates::Restart: break;
    }
}

// ---- transitions ----

void RepeatStateMachine::currentState(RepeatStates requested) {
    // Asking for the present state does not repeat its entry work. Restart differs from Idle here:
    // requested while idle, it passes this test and runs the Idle entry again, without raising
    // stateChanged.
    if (requested == state) return;
    if (state == RepeatStates::Stop) {
        if (requested != RepeatStates::Restart) return;  // Stop is sticky
        SetState(RepeatStates::Idle);
        Idle_EnterState();
        return;
    }
    // The old state is left before the new one is entered, because Listen's exit stores the end
    // position that Speak's entry needs for its copy.
    ExitState(state);
    if (requested == RepeatStates::Restart) requested = RepeatStates::Idle;
    // Must come before EnterState: Idle's entry may itself request Stop, and setting the state
    // afterwards would overwrite that. Subscribers therefore hear of a state before its entry work
    // has run.
    SetState(requested);
    EnterState(requested);
}

void RepeatStateMachine::SetState(RepeatStates value) {
    const bool changed = value != state;
    state = value;
    if (changed) stateChanged.Raise(value);
}

void RepeatStateMachine::ExitState(RepeatStates leaving) {
    if (leaving == RepeatStates::Listen) Listen_ExitState();
    if (leaving == RepeatStates::Speak) Speak_ExitState();
}

void RepeatStateMachine::EnterState(RepeatStates entering) {
    switch (entering) {
        case RepeatStates::Idle: Idle_EnterState(); break;
        case RepeatStates::Listen: Listen_EnterState(); break;
        case RepeatStates::Speak: m_speakSequence = StartCoroutine(SpeakSequence()); break;
        case RepeatStates::PlayAction: PlayAction_EnterState(); break;
        case RepeatStates::Pause:
        case RepeatStates::Stop: StopReset(); break;
        case RepeatStates::Restart: break;
    }
}

// ---- loudness and threshold ----

float RepeatStateMachine::CalAvgVol(bool setCurrent) {
    return CalAvgVol(setCurrent, eng::Microphone::GetPosition(kDefaultDevice), HasMicrophoneDevice());
}

float RepeatStateMachine::CalAvgVol(bool setCurrent, int capturePosition, bool hasDevice) {
    // During the deaf time after entering Idle, AvgVol is left at the 0 that StopReset gave it,
    // and neither the ring nor its clock moves.
    if (setCurrent && eng::Time::time() - IdleStartTime < kIdleDeafSeconds) return 0;
    // The window is the newest kWindowSamples frames, ending at the capture position. A position
    // of 300 makes p negative in a longer window, so reading starts at frame 0 and n comes down to
    // 300.
    const int p = capturePosition - kWindowSamples;
    const eng::AudioClip* capture = AudioSourceListen ? AudioSourceListen->clip.get() : nullptr;
    if (capture && hasDevice) capture->GetData(m_dataForCalAvgVol, std::max(p, 0));

    int n = kWindowSamples;
    if (p < 0) n -= -p;  // just after the wrap: only the samples written since
    if (n <= kMinMeasuredSamples) return 0;

    // A peak and not a mean, despite the name, so one loud sample is enough to raise it.
    AvgVol = PeakOf(m_dataForCalAvgVol.data(), n);

    // Each slot keeps the loudest peak of about half a second. The ring turns while listening as
    // well, but setCurrent is false then, so the threshold stays fixed for the length of an
    // utterance.
    if (ArrayTime >= kWindowSeconds) {
        ArrayIndex = (ArrayIndex + 1) % kRingLength;
        RecArray[static_cast<size_t>(ArrayIndex)] = MaxAvgVol;
        ArrayTime = 0;
        // Starting from the floor means that a silent slot stores RecLowLimit and not 0, which
        // keeps long silence from pulling the threshold down to nothing.
        MaxAvgVol = RecLowLimit;
        if (setCurrent) SetRecCurrent();
    } else {
        ArrayTime += eng::Time::deltaTime();
        if (AvgVol >= RecLowLimit && AvgVol > MaxAvgVol) MaxAvgVol = AvgVol;
    }
    return AvgVol;
}

void RepeatStateMachine::SetRecCurrent() {
    float sum = 0;
    for (float slot : RecArray) sum += slot;
    // The mean over the ring makes the threshold follow the surroundings: steady noise raises it
    // slot by slot, and it sinks again as quiet slots replace the loud ones.
    RecCurrent = sum / static_cast<float>(kRingLength);
}

// ---- Idle ----

void RepeatStateMachine::Idle_EnterState() {
    SetListenFlag(false);
    SetSpeakFlag(false);
    // Without permission Idle gives way to Stop before any capture is started; from there
    // currentState accepts nothing but Restart.
    if (!MicrophoneAllowed()) {
        currentState(RepeatStates::Stop);
        return;
    }
    StopReset();
    IdleStartTime = eng::Time::time();
}

void RepeatStateMachine::Idle_StateUpdate() {
    if (!MicrophoneAllowed() || !MicrophoneRecording()) return;
    // The capture position only moves between frames, so one reading serves the whole update;
    // a recording microphone has its device.
    const int position = eng::Microphone::GetPosition(kDefaultDevice);
    CalAvgVol(true, position, true);
    m_rec_start_pos = position;
    // Strictly louder than the threshold, so a sound exactly at it does not wake the cat.
    if (AvgVol > RecCurrent) currentState(RepeatStates::Listen);
}

// ---- Listen ----

void RepeatStateMachine::Listen_EnterState() {
    SetListenFlag(true);
    Had_Rec_Secs = 0;
    AvgVol = 0;
    AvgVol_Duration = AvgVol_DurationStart;
    // The cat's own voice must not run on into the new utterance.
    if (AudioSourcePlay && AudioSourcePlay->isPlaying()) AudioSourcePlay->Stop();

    if (MicrophoneRecording()) {
        m_rec_end_pos = m_rec_start_pos;
        const int q = eng::Microphone::GetPosition(kDefaultDevice);
        // The lead-in counts toward the length limit, since those samples belong to the utterance.
        Had_Rec_Secs = 0.5f;
        m_rec_start_pos = q - Mic_Rec_Freq / 2;  // half a second of lead-in
        // The lead-in may reach back past the start of the looping clip. At 16000 Hz and position
        // 3000, the start is -5000, which in a clip of 160000 frames becomes 155000.
        if (m_rec_start_pos < 0) m_rec_start_pos += CaptureFrames();
        return;
    }
    eng::Log::Info("Start Record");
    // Looping, as the idle reset starts it: a capture that stopped once full would leave the cat
    // deaf until the machine is reset.
    auto clip = eng::Microphone::Start(kDefaultDevice, true, kCaptureSeconds, Mic_Rec_Freq);
    if (AudioSourceListen) AudioSourceListen->clip = clip;
    m_rec_start_pos = 0;
    m_rec_end_pos = 0;
}

void RepeatStateMachine::Listen_StateUpdate() {
    if (!IsCanSpeak()) {
        currentState(RepeatStates::PlayAction);  // the utterance is dropped
        return;
    }
    CalAvgVol(false);
    const float dt = eng::Time::deltaTime();
    Had_Rec_Secs += dt;
    // AvgVol_Duration is the silence still allowed: a loud frame refills it and a quiet one uses
    // it up, so short gaps between words do not end the utterance.
    if (AvgVol >= RecCurrent)
        AvgVol_Duration = AvgVol_DurationStart;
    else
        AvgVol_Duration -= dt;
    // With a limit of 10 s the utterance is cut at 9.4 s, which is 8.9 s after entering when the
    // half-second lead-in was counted.
    if (AvgVol_Duration <= 0 || Had_Rec_Secs + kCapHeadroom >= static_cast<float>(Mic_Max_Rec_Sec))
        currentState(RepeatStates::Speak);
}

void RepeatStateMachine::Listen_ExitState() {
    // Read on the way out, so the cut includes the closing silence that ended the utterance.
    m_rec_end_pos = eng::Microphone::GetPosition(kDefaultDevice);
    SetListenFlag(false);
}

// ---- Speak ----

eng::Co RepeatStateMachine::SpeakSequence() {
    m_playbackStarted = false;
    Had_Ply_Secs = 0;
    AvgVol = 0;
    if (AudioSourceListen) {
        AudioSourceListen->Stop();
        AudioSourceListen->loop = false;
        AudioSourceListen->mute = false;
    }
    // Drops the previous utterance, so that if no copy can be made below there is nothing old to
    // repeat.
    if (AudioSourcePlay) AudioSourcePlay->clip = nullptr;

    const eng::AudioClip* capture = AudioSourceListen ? AudioSourceListen->clip.get() : nullptr;
    if (MicrophoneRecording() && capture) {
        auto clip = m_clipBuilder.Build(*capture, m_rec_start_pos, m_rec_end_pos);
        if (AudioSourcePlay) AudioSourcePlay->clip = clip;
        // An end before the start means the capture passed the end of its loop during the
        // utterance.
        if (m_rec_end_pos < m_rec_start_pos) {
            // A wrapped utterance starts after the three steps its copy was given.
            co_await eng::Wait::Seconds(kWrappedStep);
            co_await eng::Wait::Seconds(kWrappedStep);
            co_await eng::Wait::Seconds(kWrappedStep);
        }
    }
    PlayUtterance();
}

void RepeatStateMachine::PlayUtterance() {
    if (AudioSourcePlay) {
        AudioSourcePlay->time(0);
        AudioSourcePlay->Play();
    }
    // Lets Speak_StateUpdate tell a playback that has run out from one still waiting for the
    // wrapped copy.
    m_playbackStarted = true;
    SetSpeakFlag(true);
}

// Runs in two stages on one clock. Up to PlaybackEnd, Had_Ply_Secs follows the source's play time;
// from then on the source is stopped and frame time is added. With an end of 2.0 s, the spectrum
// is first tested at about 3.0 s.
void RepeatStateMachine::Speak_StateUpdate() {
    const float end = PlaybackEnd();
    if (Had_Ply_Secs < end) {
        const bool playing = AudioSourcePlay && AudioSourcePlay->isPlaying();
        // Nothing to play (no clip, or it ran out): the cut point counts as reached.
        if (m_playbackStarted && !playing)
            Had_Ply_Secs = end;
        else
            Had_Ply_Secs = AudioSourcePlay ? AudioSourcePlay->time() : 0.0f;
        return;
    }
    if (AudioSourcePlay && AudioSourcePlay->isPlaying()) AudioSourcePlay->Stop();
    Had_Ply_Secs += eng::Time::deltaTime();
    if (Had_Ply_Secs - kQuietAfterStop < end) return;

    eng::AudioEngine::Current().GetSpectrumData(spectrum, 0, eng::FFTWindow::Rectangular);
    const float watched = spectrum[0] + spectrum[1] + spectrum[2] + spectrum[3] + spectrum[60] + spectrum[61] +
                          spectrum[62] + spectrum[63];
    // If the output is still sounding, the state stays and the test repeats next frame, so the cat
    // does not begin listening to the tail of its own voice.
    if (watched < kQuietSum) currentState(RepeatStates::Idle);
}

void RepeatStateMachine::Speak_ExitState() {
    // A sequence still copying a wrapped utterance must not start the playback afterwards.
    CancelSpeakSequence();
    SetSpeakFlag(false);
    AvgVol = 0;
}

void RepeatStateMachine::CancelSpeakSequence() {
    if (m_speakSequence) StopCoroutine(m_speakSequence);
    // Cleared so that a later exit or StopRecord does not stop the same coroutine twice.
    m_speakSequence = {};
}

// ---- PlayAction ----

void RepeatStateMachine::PlayAction_EnterState() {
    SetListenFlag(false);
    SetSpeakFlag(false);
    // Silences an utterance in progress, since the cat is now busy with something else.
    if (AudioSourcePlay) AudioSourcePlay->Stop();
}

void RepeatStateMachine::PlayAction_StateUpdate() {
    if (IsCanSpeak()) currentState(RepeatStates::Idle);
}

// ---- microphone ----

void RepeatStateMachine::StopReset() {
    AvgVol = 0;
    if (AudioSourcePlay) {
        AudioSourcePlay->Stop();
        AudioSourcePlay->clip = nullptr;
    }
    if (AudioSourceListen) AudioSourceListen->Stop();
    // A capture already running is kept along with its clip and position; a second start would
    // replace the clip. The new one loops, so the cat can wait in Idle indefinitely.
    if (MicrophoneAllowed() && HasMicrophoneDevice() && !MicrophoneRecording()) {
        eng::Log::Info("Start Record 2");
        auto clip = eng::Microphone::Start(kDefaultDevice, true, kCaptureSeconds, Mic_Rec_Freq);
        if (AudioSourceListen) AudioSourceListen->clip = clip;
    }
}

void RepeatStateMachine::StopRecord() {
    // Bypasses currentState on purpose of order: entering Pause that way would run StopReset,
    // which can start the very capture that is ended below. As ExitState is skipped too, the speak
    // sequence is cancelled by hand.
    SetState(RepeatStates::Pause);
    CancelSpeakSequence();
    // Only the cat's own animation bools would be cleared here, and this object carries no
    // animation state machine; the controller's are cleared on the next entry to Idle.
    if (AudioSourcePlay) {
        AudioSourcePlay->Stop();
        AudioSourcePlay->clip = nullptr;
    }
    if (AudioSourceListen) {
        AudioSourceListen->Stop();
        AudioSourceListen->clip = nullptr;
    }
    if (MicrophoneAllowed() && HasMicrophoneDevice() && MicrophoneRecording()) {
        eng::Log::Info("End Record");
        eng::Microphone::End(kDefaultDevice);
    }
}

bool RepeatStateMachine::MicrophoneAllowed() {
    return eng::Permissions::HasUserAuthorizedPermission(eng::Permissions::Microphone);
}

bool RepeatStateMachine::HasMicrophoneDevice() { return !eng::Microphone::devices().empty(); }

bool RepeatStateMachine::MicrophoneRecording() { return eng::Microphone::IsRecording(kDefaultDevice); }

int RepeatStateMachine::CaptureFrames() const {
    // The clip's real length is preferred, because positions wrap at that length; the nominal
    // product serves until a clip exists.
    if (AudioSourceListen && AudioSourceListen->clip) return AudioSourceListen->clip->samples();
    return kCaptureSeconds * Mic_Rec_Freq;
}

// ---- the cat's animation ----

bool RepeatStateMachine::IsCanSpeak() {
    // The controller decides when it is in use and was found; otherwise the cat is busy just while
    // AudioSourcePlayer sounds.
    if (IsUseControl && PlayerControl) return PlayerControl->IsCanSpeak();
    return OwnIsCanSpeak();
}

bool RepeatStateMachine::OwnIsCanSpeak() const {
    if (AudioSourcePlayer && AudioSourcePlayer->isPlaying()) return false;
    // The cat's object carries no animation state machine here, so no state keeps it busy.
    return true;
}

void RepeatStateMachine::SetListenFlag(bool on) {
    // Does nothing without a controller, so the states can set and clear the flags without
    // checking for one.
    if (IsUseControl && PlayerControl) PlayerControl->SetListenState(on);
}

void RepeatStateMachine::SetSpeakFlag(bool on) {
    if (IsUseControl && PlayerControl) PlayerControl->SetSpeakState(on);
}

}  // namespace cat
