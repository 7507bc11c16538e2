#pragma once
// The current App's capture state behind the Microphone facade: the backend, and per device
// the open stream, its clip and write position. Each frame (OnFrameBegin, before game code
// runs) it drains every stream into its clip.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"
#include "engine/core/AppService.h"

namespace eng {

class AudioClip;

class MicrophoneService : public AppService {
public:
    MicrophoneService();
    ~MicrophoneService() override;

    static MicrophoneService& Current();

    void SetBackend(std::shared_ptr<MicrophoneBackend> backend);
    MicrophoneBackend& backend() { return *m_backend; }

    std::shared_ptr<AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec, int frequency);
    void End(const std::string& deviceName);
    bool IsRecording(const std::string& deviceName) const;
    int GetPosition(const std::string& deviceName) const;

    // Drains the streams; OnFrameBegin calls it with the frame's real elapsed time.
    void Pump(double elapsedSeconds);
    void OnFrameBegin() override;
    void OnPause(bool paused) override;

private:
    struct Recording {
        std::unique_ptr<MicrophoneStream> stream;
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        int position = 0;
    };
    std::string Resolve(const std::string& deviceName) const;
    // The recording a per-frame query names; the default device's is found without listing devices.
    const Recording* FindRecording(const std::string& deviceName) const;
    void Fill(Recording& recording, double elapsedSeconds);

    std::shared_ptr<MicrophoneBackend> m_backend;
    std::map<std::string, Recording> m_recordings;
    std::string m_defaultRecording;  // the device a Start with no name resolved to
    std::vector<float> m_scratch;
    bool m_paused = false;
};

}  // namespace eng
