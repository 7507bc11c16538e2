/*
 * Keeps one open stream and one clip per device and moves captured samples from stream to clip
 * once per frame. Start checks access, name and sizes before it opens a stream and files the
 * recording under the device's resolved name. OnFrameBegin then drives Pump, which fills every
 * clip and removes the non-looping recordings that are full. A recording exists only as an entry
 * in the map, so erasing the entry is what ends it.
 */
#include "engine/audio/MicrophoneService.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/App.h"

namespace eng {

MicrophoneService::MicrophoneService() : m_backend(std::make_shared<NoMicrophoneBackend>()) {}

MicrophoneService::~MicrophoneService() = default;

MicrophoneService& MicrophoneService::Current() { return App::Current().Service<MicrophoneService>(); }

void MicrophoneService::SetBackend(std::shared_ptr<MicrophoneBackend> backend) {
    // The streams go first, while the service still holds the backend that opened them.
    m_recordings.clear();
    // A null backend is replaced by the one without devices, so m_backend is never null and can be
    // used unchecked.
    m_backend = backend ? std::move(backend) : std::make_shared<NoMicrophoneBackend>();
}

// Turns a requested name into a listed device: an empty name gives the first, and a name not in
// the list gives an empty string, which callers take as no such device.
std::string MicrophoneService::Resolve(const std::string& deviceName) const {
    const auto devices = m_backend->Devices();
    if (devices.empty()) return {};
    if (deviceName.empty()) return devices.front();
    return std::find(devices.begin(), devices.end(), deviceName) != devices.end() ? deviceName : std::string();
}

std::shared_ptr<AudioClip> MicrophoneService::Start(const std::string& deviceName, bool loop, int lengthSec,
                                                    int frequency) {
    switch (m_backend->Access()) {
        case MicrophoneAccess::PermissionRefused:
            Log::Warning("Microphone: permission to record was refused");
            return nullptr;
        case MicrophoneAccess::NoDevice:
            Log::Warning("Microphone: no recording device");
            return nullptr;
        case MicrophoneAccess::Granted: break;
    }
    const std::string device = Resolve(deviceName);
    if (device.empty()) {
        Log::Warning(deviceName.empty() ? std::string("Microphone: no recording device")
                                        : "Microphone: no recording device named \"" + deviceName + "\"");
        return nullptr;
    }
    // Fill takes positions modulo the clip's length, so a clip of zero frames must not get that
    // far.
    if (lengthSec <= 0 || frequency <= 0) {
        Log::Warning("Microphone: length and frequency must be positive");
        return nullptr;
    }
    // The old stream is released before Open asks for the same device again. If Open then fails,
    // the earlier recording has ended all the same.
    m_recordings.erase(device);  // starting again replaces the running recording
    std::string error;
    auto stream = m_backend->Open(device, frequency, error);
    if (!stream) {
        Log::Warning("Microphone: cannot record from \"" + device + "\": " + error);
        return nullptr;
    }
    auto clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
    // Remembered for later queries with an empty name. End leaves it in place, and the lookup then
    // misses in the map and goes on to Resolve.
    if (deviceName.empty()) m_defaultRecording = device;
    Recording& recording = m_recordings[device];
    recording.stream = std::move(stream);
    recording.clip = clip;
    recording.loop = loop;
    recording.position = 0;
    return clip;
}

void MicrophoneService::End(const std::string& deviceName) {
    const std::string device = Resolve(deviceName);
    if (!device.empty()) m_recordings.erase(device);
}

const MicrophoneService::Recording* MicrophoneService::FindRecording(const std::string& deviceName) const {
    // Game code asks every frame; listing the backend's devices each time would cost more than
    // the rest of such a frame.
    const std::string& key = deviceName.empty() ? m_defaultRecording : deviceName;
    // Tries the map first and lists devices only on a miss. The check for an empty key covers a
    // query without a name before any default recording was started.
    if (auto it = m_recordings.find(key); it != m_recordings.end() && !key.empty()) return &it->second;
    const std::string device = Resolve(deviceName);
    auto it = device.empty() ? m_recordings.end() : m_recordings.find(device);
    return it == m_recordings.end() ? nullptr : &it->second;
}

bool MicrophoneService::IsRecording(const std::string& deviceName) const { return FindRecording(deviceName) != nullptr; }

int MicrophoneService::GetPosition(const std::string& deviceName) const {
    const Recording* recording = FindRecording(deviceName);
    return recording ? recording->position : 0;
}

void MicrophoneService::OnFrameBegin() {
    if (!m_paused) Pump(Time::State().unscaledDeltaTime);
}

void MicrophoneService::OnPause(bool paused) { m_paused = paused; }

void MicrophoneService::Pump(double elapsedSeconds) {
    for (auto it = m_recordings.begin(); it != m_recordings.end();) {
        Fill(it->second, elapsedSeconds);
        // A recording without looping ends when its clip is full.
        if (!it->second.loop && it->second.position >= it->second.clip->samples()) {
            // Erasing closes the stream and drops only the service's share of the clip, so the
            // caller's pointer still holds the sound. From here on GetPosition gives 0.
            it = m_recordings.erase(it);
        } else {
            ++it;
        }
    }
}

void MicrophoneService::Fill(Recording& recording, double elapsedSeconds) {
    // Must come before the first Read, since simulated streams produce their samples here.
    recording.stream->Advance(elapsedSeconds);
    AudioClip& clip = *recording.clip;
    const size_t clipFrames = static_cast<size_t>(clip.samples());
    // One buffer serves all recordings in turn. It never exceeds the clip's length, so a single
    // read cannot lap a looping clip.
    m_scratch.resize(std::min<size_t>(clipFrames, 16384));
    for (;;) {
        size_t room = m_scratch.size();
        // Without looping, a read is cut to the space left, so it can reach the end of the clip
        // but not pass it.
        if (!recording.loop) room = std::min(room, clipFrames - static_cast<size_t>(recording.position));
        if (room == 0) break;
        const size_t got = recording.stream->Read({m_scratch.data(), room});
        if (got == 0) break;
        clip.SetData({m_scratch.data(), got}, recording.position);
        // In a looping clip of 200 frames, 100 frames read at position 150 leave the position at
        // 50.
        recording.position = static_cast<int>((static_cast<size_t>(recording.position) + got) % clipFrames);
        // Something was read, so a position of 0 here can only mean the clip is exactly full: 150
        // + 50 in 200 frames wraps to 0. Setting it to the length is what Pump tests for.
        if (!recording.loop && recording.position == 0) {
            recording.position = clip.samples();  // full
            break;
        }
    }
}

}  // namespace eng
