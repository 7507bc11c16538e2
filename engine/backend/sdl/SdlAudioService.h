#pragma once
// Keeps the desktop's audio devices in step with the App: pausing the App pauses the playback
// device (what is queued waits) and the capture devices (what they heard before is dropped).
// InstallSdlAudio creates it; the engine and the microphone facade hold the devices themselves.
#include <memory>

#include "engine/core/AppService.h"

namespace eng {

class SdlAudioOutput;
class SdlMicrophoneBackend;

class SdlAudioService : public AppService {
public:
    // microphone is null when the game hears something other than SDL capture (a WAV file).
    void Attach(std::shared_ptr<SdlAudioOutput> output, std::shared_ptr<SdlMicrophoneBackend> microphone);

    SdlAudioOutput& output() { return *m_output; }
    SdlMicrophoneBackend* microphone() { return m_microphone.get(); }

    void OnPause(bool paused) override;
    // A sound device came or went (SDL's device events, forwarded by the window backend).
    void OnDeviceAdded(bool capture);
    void OnDeviceRemoved(bool capture, uint32_t device);

private:
    std::shared_ptr<SdlAudioOutput> m_output;
    std::shared_ptr<SdlMicrophoneBackend> m_microphone;
};

}  // namespace eng
