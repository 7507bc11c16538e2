/*
 * Gives game code a static way into microphone capture, passing each call to the current App's
 * MicrophoneService, which holds all the state.
 */
#include "engine/audio/Microphone.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/MicrophoneService.h"

namespace eng {

std::vector<std::string> Microphone::devices() {
    auto& service = MicrophoneService::Current();
    // Without granted access the list is empty, and the backend is not asked for its devices.
    if (service.backend().Access() != MicrophoneAccess::Granted) return {};
    return service.backend().Devices();
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& deviceName, bool loop, int lengthSec, int frequency) {
    return MicrophoneService::Current().Start(deviceName, loop, lengthSec, frequency);
}

void Microphone::End(const std::string& deviceName) { MicrophoneService::Current().End(deviceName); }

bool Microphone::IsRecording(const std::string& deviceName) {
    return MicrophoneService::Current().IsRecording(deviceName);
}

int Microphone::GetPosition(const std::string& deviceName) {
    return MicrophoneService::Current().GetPosition(deviceName);
}

void Microphone::GetDeviceCaps(const std::string& /*deviceName*/, int& minFreq, int& maxFreq) {
    // Every backend resamples to the rate asked for.
    minFreq = 0;
    maxFreq = 0;
}

void Microphone::SetBackend(std::shared_ptr<MicrophoneBackend> backend) {
    MicrophoneService::Current().SetBackend(std::move(backend));
}

// Do not keep this reference across SetBackend, because the service gives up its share of the old
// backend there.
MicrophoneBackend& Microphone::backend() { return MicrophoneService::Current().backend(); }

}  // namespace eng
