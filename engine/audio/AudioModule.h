#pragma once
// Registers what the audio module offers to scenes and assets: the AudioSource component and
// the loaders of AudioClip (WAV files), AudioMixer ("audio/mixer.json") and AudioMixerGroup
// ("audio/mixer.json#Robot"). Safe to call more than once; the app and the test harness call it
// at start.
namespace eng {

class AudioModule {
public:
    static void Register();
};

}  // namespace eng
