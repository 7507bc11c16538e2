#pragma once
// The App's audio service. At the end of every frame (OnFrameEnd) it mixes every playing
// AudioSource, through its output mixer group and that group's parents, into the master and
// pushes the block to the output sink and the recorder.
//
// Output: mono, 44100 frames per second by default (Configure before the first frame). Voices
// are mono and nothing is panned, so one channel carries the whole mix; a device backend
// duplicates it to the speakers' channels.
//
// Time: each frame mixes the frame's real elapsed time (Time::unscaledDeltaTime) as a whole
// number of frames; the fraction left over is carried to the next frame, so a headless run at
// fixed 60 Hz gives exactly 44100 frames per second. While the app is paused (or
// AudioListener::pause is set) nothing is mixed and the sources keep their positions.
//
// Recent output is kept in a ring for GetOutputData and GetSpectrumData.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutputSink.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/FFTWindow.h"
#include "engine/core/AppService.h"
#include "engine/scene/Ref.h"

namespace eng {

class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class SpectrumAnalyzer;

class AudioEngine : public AppService {
public:
    static constexpr int kDefaultSampleRate = 44100;
    static constexpr int kChannels = 1;
    static constexpr size_t kRingFrames = 8192;

    AudioEngine();
    ~AudioEngine() override;

    // The engine of the current App (created on first use).
    static AudioEngine& Current();

    void Configure(int sampleRate);
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return kChannels; }

    void OnFrameEnd() override;
    void OnPause(bool paused) override;

    // Mixes the given number of frames now (the frame hook calls it; tools and tests may too).
    void Mix(size_t frames);
    // Mixes real elapsed seconds, keeping the fractional frame for the next call.
    void Advance(double seconds);
    int64_t mixedFrames() const { return m_mixedFrames; }

    bool paused() const { return m_appPaused || listenerPaused; }
    bool listenerPaused = false;  // AudioListener::pause
    float listenerVolume = 1.0f;  // AudioListener::volume

    // The latest count output samples of the channel, oldest first (count ≤ kRingFrames).
    void GetOutputData(std::span<float> out, int channel = 0) const;
    // Magnitudes of the latest 2 * out.size() output samples: bin k is k * sampleRate / (2 *
    // out.size()) Hz; a full-scale sine centred on a bin reads 0.5 there, silence reads 0.
    // out.size() is a power of two from 64 to 4096.
    void GetSpectrumData(std::span<float> out, int channel = 0, FFTWindow window = FFTWindow::Rectangular) const;

    void SetOutputSink(std::shared_ptr<AudioOutputSink> sink) { m_sink = std::move(sink); }
    const std::shared_ptr<AudioOutputSink>& outputSink() const { return m_sink; }
    AudioRecorder& recorder() { return m_recorder; }

    // Mixer assets of this App by file, so that a mixer and its "#Group" sub-assets share state.
    std::shared_ptr<AudioMixer> LoadMixer(const std::string& fullPath, std::string& error);

    // Sources call these when they start and stop playing.
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    size_t playingSourceCount() const { return m_sources.size(); }

private:
    struct GroupSlot;
    void MixBlock(float* out, size_t frames);
    GroupSlot& SlotFor(const std::shared_ptr<AudioMixerGroup>& group, size_t frames);
    void RunGroups(float* master, size_t frames);
    void PushToRing(const float* block, size_t frames);

    int m_sampleRate = kDefaultSampleRate;
    bool m_appPaused = false;
    double m_carry = 0;
    int64_t m_mixedFrames = 0;
    std::vector<Ref<AudioSource>> m_sources;
    std::vector<Ref<AudioSource>> m_sourcesWalked;  // the snapshot a block renders from
    std::vector<std::unique_ptr<GroupSlot>> m_groups;  // groups that sounded recently
    std::vector<float> m_block;
    std::vector<float> m_ring;
    size_t m_ringWrite = 0;
    mutable std::unordered_map<size_t, std::unique_ptr<SpectrumAnalyzer>> m_analyzers;  // by bin count
    mutable std::vector<float> m_spectrumInput;
    std::shared_ptr<AudioOutputSink> m_sink;
    AudioRecorder m_recorder;
    std::unordered_map<std::string, std::shared_ptr<AudioMixer>> m_mixers;
};

}  // namespace eng
