/*
 * Builds the playback sink and the microphone source, hands each to the engine service that uses
 * it, then gives the SDL objects to a service that passes on pause changes. Both SDL objects first
 * take the App's current pause state, so devices opened while the App is paused stay quiet.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MicrophoneService.h"
#include "engine/audio/WavFileMicrophone.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlAudioService.h"
#include "engine/backend/sdl/SdlMicrophoneBackend.h"
#include "engine/scene/App.h"

namespace eng {

SdlAudioService& InstallSdlAudio(App& app, const SdlAudioOptions& options) {
    auto& engine = app.Service<AudioEngine>();
    auto output = std::make_shared<SdlAudioOutput>();
    output->SetPaused(app.paused());
    output->Open(engine.sampleRate());
    engine.SetOutputSink(output);

    // Stays null for a WAV file, so the service then has no SDL microphone to pause.
    std::shared_ptr<SdlMicrophoneBackend> capture;
    std::shared_ptr<MicrophoneBackend> microphone;
    if (options.micFile.empty()) {
        capture = std::make_shared<SdlMicrophoneBackend>();
        capture->SetPaused(app.paused());
        microphone = capture;
    } else {
        microphone = std::make_shared<WavFileMicrophone>(options.micFile, WavFileMicrophone::Clock::RealTime,
                                                         options.loopMicFile);
    }
    app.Service<MicrophoneService>().SetBackend(microphone);

    auto& service = app.Service<SdlAudioService>();
    service.Attach(std::move(output), std::move(capture));
    return service;
}

}  // namespace eng
