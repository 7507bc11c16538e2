/*
 * Passes App pauses and playback device events on to the objects given to Attach; before that call
 * there is nothing to forward to and the events are dropped.
 */
#include "engine/backend/sdl/SdlAudioService.h"

#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlMicrophoneBackend.h"

namespace eng {

void SdlAudioService::Attach(std::shared_ptr<SdlAudioOutput> output, std::shared_ptr<SdlMicrophoneBackend> microphone) {
    m_output = std::move(output);
    m_microphone = std::move(microphone);
}

// Capture devices coming or going are ignored; just playback reopens.
void SdlAudioService::OnDeviceAdded(bool capture) {
    if (!capture && m_output) m_output->DeviceAdded();
}

void SdlAudioService::OnDeviceRemoved(bool capture, uint32_t device) {
    if (!capture && m_output) m_output->DeviceRemoved(device);
}

void SdlAudioService::OnPause(bool paused) {
    if (m_output) m_output->SetPaused(paused);
    if (m_microphone) m_microphone->SetPaused(paused);
}

}  // namespace eng
