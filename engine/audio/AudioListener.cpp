/*
 * Forwards the static calls to the engine of the current App. Volume and pause are therefore
 * stored per App, in the engine, and the class itself holds no state; the setters take effect at
 * the next mix.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioEngine.h"

namespace eng {

void AudioListener::GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) {
    AudioEngine::Current().GetSpectrumData(samples, channel, window);
}

void AudioListener::GetOutputData(std::span<float> samples, int channel) {
    AudioEngine::Current().GetOutputData(samples, channel);
}

float AudioListener::volume() { return AudioEngine::Current().listenerVolume; }

void AudioListener::volume(float value) { AudioEngine::Current().listenerVolume = value; }

bool AudioListener::pause() { return AudioEngine::Current().listenerPaused; }

void AudioListener::pause(bool value) { AudioEngine::Current().listenerPaused = value; }

}  // namespace eng
