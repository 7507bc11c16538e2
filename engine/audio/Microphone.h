#pragma once
// Microphone capture into a clip, as game code reads it:
//     auto clip = Microphone::Start("", true, 20, 10000);   // "" or the first device
//     int pos   = Microphone::GetPosition("");              // next frame to be written
// A looping recording fills the clip circularly for ever; a non-looping one stops when the clip
// is full (IsRecording turns false). Start on a device that is
// recording restarts it into a new clip. Without a device, or when recording is refused, Start
// logs why and returns null, IsRecording is false and GetPosition is 0.
//
// The clip is filled once per frame (the audio capture service's OnFrameBegin). The backend is
// chosen by the app: none (no device) by default, WavFileMicrophone and TestMicrophone
// headless, SDL capture on the desktop.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"

namespace eng {

class AudioClip;

class Microphone {
public:
    static std::vector<std::string> devices();
    static std::shared_ptr<AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec, int frequency);
    static void End(const std::string& deviceName);
    static bool IsRecording(const std::string& deviceName);
    static int GetPosition(const std::string& deviceName);
    // Range of rates the device supports; 0 and 0 mean any rate.
    static void GetDeviceCaps(const std::string& deviceName, int& minFreq, int& maxFreq);

    // Installs the capture backend of the current App (ends running recordings).
    static void SetBackend(std::shared_ptr<MicrophoneBackend> backend);
    static MicrophoneBackend& backend();
};

}  // namespace eng
