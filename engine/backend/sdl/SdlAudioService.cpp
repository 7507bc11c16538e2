#include "engine/backend/sdl/SdlAudioService.h"

#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlMicrophoneBackend.h"

namespace eng {

void SdlAudioService::Attach(std::shared_ptr<SdlAudioOutput> output, std::shared_ptr<SdlMicrophoneBackend> microphone) {
    m_output = std::move(output);
    m_microphone = std::move(microphone);
}

void SdlAudioService::OnPause(bool paused) {
    if (m_output) m_output->SetPaused(paused);
    if (m_microphone) m_microphone->SetPaused(paused);
}

}  // namespace eng
