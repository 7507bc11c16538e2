/*
 * Lists capture devices and opens them for recordings. Devices serves a cached list that
 * QueryDevices refreshes, and Access and Open build on it; Open then asks NativeRate for the
 * device's rate, opens an SdlCaptureDevice and wraps it in an SdlMicrophoneStream. The stream owns
 * the device, while the backend keeps just a weak pointer, used to pass on SetPaused and to count
 * open devices. Expired pointers are dropped before such use and before a new device is added.
 */
#include "engine/backend/sdl/SdlMicrophoneBackend.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/SdlCaptureDevice.h"
#include "engine/backend/sdl/SdlMicrophoneStream.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kCapture = 1;

std::string DefaultCaptureName(SDL_AudioSpec* spec = nullptr) {
    char* name = nullptr;
    SDL_AudioSpec ignored{};
    if (SDL_GetDefaultAudioInfo(&name, spec ? spec : &ignored, kCapture) != 0 || !name) return {};
    // SDL allocates the name for the caller, so it is copied and then freed.
    std::string result = name;
    SDL_free(name);
    return result;
}

}  // namespace

// Without SDL audio there is simply no device; Microphone::Start says so when asked.
SdlMicrophoneBackend::SdlMicrophoneBackend() : m_sdlStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}

SdlMicrophoneBackend::~SdlMicrophoneBackend() {
    // Balances the constructor's start of SDL audio, and only if that start succeeded.
    if (m_sdlStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MicrophoneAccess SdlMicrophoneBackend::Access() const {
    // Works from the cached list, so a device plugged in or pulled out can take about a second to
    // show here.
    return Devices().empty() ? MicrophoneAccess::NoDevice : MicrophoneAccess::Granted;
}

std::vector<std::string> SdlMicrophoneBackend::Devices() const {
    if (!m_sdlStarted) return {};
    const auto now = std::chrono::steady_clock::now();
    // An empty list is cached like any other, so having no devices does not cause a query on every
    // call.
    if (!m_listedAt || now - *m_listedAt >= std::chrono::duration<double>(kListRefreshSeconds)) {
        m_devices = QueryDevices();
        m_listedAt = now;
    }
    return m_devices;
}

std::vector<std::string> SdlMicrophoneBackend::QueryDevices() const {
    const int count = SDL_GetNumAudioDevices(kCapture);
    if (count < 0) return {kDefaultDeviceName};  // no list, but the default may open
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, kCapture)) names.emplace_back(name);
    // Microphone::Start("") records from the first device: make that the system's default.
    const std::string preferred = DefaultCaptureName();
    auto it = std::find(names.begin(), names.end(), preferred);
    // Moves the default to the front and keeps the order of the others: A, B, C with default C
    // becomes C, A, B.
    if (it != names.end()) std::rotate(names.begin(), it, it + 1);
    return names;
}

int SdlMicrophoneBackend::NativeRate(const std::string& device) const {
    SDL_AudioSpec spec{};
    if (device == kDefaultDeviceName) {
        DefaultCaptureName(&spec);
    } else {
        const int count = SDL_GetNumAudioDevices(kCapture);
        for (int i = 0; i < count; ++i) {
            const char* name = SDL_GetAudioDeviceName(i, kCapture);
            if (name && device == name) {
                SDL_GetAudioDeviceSpec(i, kCapture, &spec);
                break;
            }
        }
    }
    // spec starts zeroed, so a device that is not found ends up with the fallback rate.
    return spec.freq > 0 ? spec.freq : kFallbackRate;
}

std::unique_ptr<MicrophoneStream> SdlMicrophoneBackend::Open(const std::string& device, int frequency,
                                                             std::string& error) {
    if (!m_sdlStarted) {
        error = "no recording device";
        return nullptr;
    }
    m_listedAt.reset();  // opening is rare: look at the devices as they are now
    const std::vector<std::string> devices = Devices();
    const std::string name = device.empty() && !devices.empty() ? devices.front() : device;
    if (std::find(devices.begin(), devices.end(), name) == devices.end()) {
        error = devices.empty() ? std::string("no recording device") : "no device named \"" + name + "\"";
        return nullptr;
    }
    // The placeholder name is the backend's own, not one SDL listed; an empty name is how
    // SdlCaptureDevice::Open is asked for the default.
    const std::string sdlName = name == kDefaultDeviceName ? std::string() : name;
    auto captured = SdlCaptureDevice::Open(sdlName, NativeRate(name), error);
    if (!captured) return nullptr;
    // A device opened during an app pause has to wait for SetPaused(false) like the others.
    if (m_paused) captured->SetPaused(true);
    ForgetClosedDevices();
    // Stored before captured is moved into the stream, which leaves it empty.
    m_open.push_back(captured);
    Log::Info("SdlAudio: recording from \"" + name + "\" at " + std::to_string(captured->sampleRate()) + " Hz for " +
              std::to_string(frequency) + " Hz");
    return std::make_unique<SdlMicrophoneStream>(std::move(captured), frequency);
}

void SdlMicrophoneBackend::SetPaused(bool paused) {
    m_paused = paused;
    ForgetClosedDevices();
    for (auto& weak : m_open)
        if (auto device = weak.lock()) device->SetPaused(paused);
}

size_t SdlMicrophoneBackend::openDeviceCount() const {
    ForgetClosedDevices();
    return m_open.size();
}

void SdlMicrophoneBackend::ForgetClosedDevices() const {
    std::erase_if(m_open, [](const std::weak_ptr<SdlCaptureDevice>& weak) { return weak.expired(); });
}

}  // namespace eng
