#pragma once
// Desktop sound: the engine's mix on the default SDL2 playback device and the microphone on SDL2
// capture devices (or a WAV file).
//
// The desktop program calls it once, after creating the App and before the window loop:
//     eng::SdlAudioOptions audio;
//     audio.micFile = micPath;           // --mic FILE; empty: the real microphone
//     eng::InstallSdlAudio(app, audio);
//     return eng::RunWindowed(app, window);
//
// What it sets up:
// - AudioEngine (created if needed) with an SdlAudioOutput as its sink: float32 at the
//   engine's rate, the mono mix copied to every speaker channel, 50-100 ms queued, silence
//   when the game falls behind. No playback device: one warning
//   ("SdlAudio: no playback device, the game runs silent (...)") and the game goes on silent.
// - The Microphone backend: SdlMicrophoneBackend (capture devices, the system default first,
//   each opened at its own rate and resampled to the rate Microphone::Start asks for; none
//   present means Start logs "Microphone: no recording device" and returns null), or with
//   micFile a WavFileMicrophone heard on the wall clock, device "WAV Microphone".
// - SdlAudioService: App pause and resume pause and resume the devices.
//
// Threads: SDL calls the playback and capture callbacks on its own audio threads. They touch
// only a SampleRing each (a short mutex-guarded copy); every engine object stays on the main
// thread, which fills the playback ring at the end of each frame and drains the capture rings
// at the start of the next one.
//
// Tests: tests/engine/backend/sdl/SdlAudio*Test.cpp (target test_render) drive the real SDL
// drivers "dummy" (a playback device that consumes in real time) and "disk" (playback written
// to SDL_DISKAUDIOFILE, capture read from SDL_DISKAUDIOFILEIN) chosen with SDL_AUDIODRIVER.
#include <string>

namespace eng {

class App;
class SdlAudioService;

struct SdlAudioOptions {
    std::string micFile;       // a WAV file the microphone hears instead of a capture device
    bool loopMicFile = false;  // start the file over at its end (else silence follows it)
};

// Installs playback and capture on app; returns the service that keeps them (for diagnostics).
SdlAudioService& InstallSdlAudio(App& app, const SdlAudioOptions& options = {});

}  // namespace eng
