// The App's audio engine: frame-clocked mixing, pause, groups, output ring, spectrum, sinks.
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/audio/SignalTools.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

using namespace eng::test;
constexpr int kRate = AudioEngine::kDefaultSampleRate;

// At the engine's own rate, the default here, the mix can be compared with the signal sample by
// sample.
std::shared_ptr<AudioClip> ClipOf(const std::vector<float>& samples, int frequency = kRate) {
    auto clip = AudioClip::Create("signal", static_cast<int>(samples.size()), 1, frequency);
    clip->SetData(samples, 0);
    return clip;
}

class CountingSink : public AudioOutputSink {
public:
    void Write(const float* samples, size_t frames, int channels, int sampleRate) override {
        // Frames add up over calls, while the other fields hold the latest call. this-> is needed
        // because the parameters hide the fields.
        this->frames += frames;
        this->channels = channels;
        this->sampleRate = sampleRate;
        last.assign(samples, samples + frames);
    }
    size_t frames = 0;
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> last;
};

class AudioEngines : public ::testing::Test {
protected:
    AudioSource& Play(std::shared_ptr<AudioClip> clip, std::shared_ptr<AudioMixerGroup> group = nullptr) {
        auto* source = h.Create("Speaker")->AddComponent<AudioSource>();
        // Off, so that the sound begins with the explicit Play() below, once clip and group are
        // set.
        source->playOnAwake = false;
        source->clip = std::move(clip);
        source->outputAudioMixerGroup = std::move(group);
        source->Play();
        return *source;
    }
    AudioEngine& engine() { return AudioEngine::Current(); }

    GameHarness h;
};

TEST_F(AudioEngines, EachFrameMixesItsRealElapsedTimeKeepingTheFraction) {
    engine();  // the engine exists from its first use on
    h.Step(60);
    EXPECT_EQ(engine().mixedFrames(), kRate);  // exactly one second at 60 Hz
    const int64_t before = engine().mixedFrames();
    double elapsed = 0;
    // Steps of 0.013 s need not give whole audio frames. Dropping the remainder each time could
    // lose up to a frame per step, near 1000 in total, against a tolerance of 1.
    for (int i = 0; i < 1000; ++i) {
        h.app().Step(0.013f);
        elapsed += 0.013f;
    }
    EXPECT_NEAR(static_cast<double>(engine().mixedFrames() - before), elapsed * kRate, 1.0);
}

// Thirty steps are half a second. The source stands at 0.5 s through both pauses and reaches 1.0 s
// after the last thirty, so paused time is not made up.
TEST_F(AudioEngines, PausingTheAppOrTheListenerHoldsTheOutput) {
    AudioSource& source = Play(ClipOf(Tone(440, 5.0, kRate)));
    h.Step(30);
    const int64_t mixed = engine().mixedFrames();
    h.app().SetPaused(true);
    h.Step(30);
    EXPECT_EQ(engine().mixedFrames(), mixed);
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    h.app().SetPaused(false);
    AudioListener::pause(true);
    h.Step(30);
    EXPECT_EQ(engine().mixedFrames(), mixed);
    AudioListener::pause(false);
    h.Step(30);
    EXPECT_NEAR(source.time(), 1.0f, 1e-4f);
}

TEST_F(AudioEngines, SpectrumIsZeroForSilenceAndPeaksInTheToneBin) {
    // Filled with 1, so the zeros checked below must have been written by the call.
    std::vector<float> spectrum(64, 1.0f);
    h.Step(2);
    AudioListener::GetSpectrumData(spectrum, 0, FFTWindow::Rectangular);
    for (float bin : spectrum) ASSERT_EQ(bin, 0.0f);

    // 64 bins come from 128 samples, so a bin is kRate / 128 wide and this tone sits exactly on
    // bin 12, with 12 whole cycles in the window. That keeps a rectangular window from leaking
    // into other bins. A sine's amplitude splits between positive and negative frequency, so 0.8
    // reads as 0.4.
    Play(ClipOf(Tone(12 * kRate / 128.0, 1.0, kRate, 0.8f)));
    h.Step(10);
    AudioListener::GetSpectrumData(spectrum, 0, FFTWindow::Rectangular);
    EXPECT_EQ(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin(), 12);
    EXPECT_NEAR(spectrum[12], 0.4f, 0.01f);
    // Bins far from the tone stay empty enough for the "output has gone quiet" test.
    EXPECT_LT(spectrum[0] + spectrum[1] + spectrum[2] + spectrum[3] + spectrum[60] + spectrum[61] + spectrum[62] +
                  spectrum[63],
              0.01f);
}

TEST_F(AudioEngines, SpectrumRefusesABinCountThatIsNotAPowerOfTwo) {
    // 100 is not a power of two; the buffer must come back zeroed, not with its old ones.
    std::vector<float> spectrum(100, 1.0f);
    AudioListener::GetSpectrumData(spectrum, 0, FFTWindow::Rectangular);
    EXPECT_EQ(Peak(spectrum), 0.0f);
    EXPECT_TRUE(Log::Contains("GetSpectrumData: the number of bins must be a power of two from 64 to 4096",
                              LogLevel::Warning));
}

TEST_F(AudioEngines, SinkAndRecorderGetExactlyTheMix) {
    auto sink = std::make_shared<CountingSink>();
    // Sink and recorder are attached before the sound starts, so neither misses its first samples.
    // Thirty steps are 0.5 s, the length of the chirp, hence the equal sizes.
    engine().SetOutputSink(sink);
    engine().recorder().Start();
    const auto signal = Chirp(200, 2000, 0.5, kRate);
    Play(ClipOf(signal));
    h.Step(30);
    engine().recorder().Stop();
    EXPECT_EQ(sink->frames, static_cast<size_t>(kRate / 2));
    EXPECT_EQ(sink->channels, 1);
    EXPECT_EQ(sink->sampleRate, kRate);
    const auto& recorded = engine().recorder().samples();
    ASSERT_EQ(recorded.size(), signal.size());
    for (size_t i = 0; i < signal.size(); i += 97) ASSERT_FLOAT_EQ(recorded[i], signal[i]) << i;
    EXPECT_DOUBLE_EQ(engine().recorder().seconds(), 0.5);

    // What the headless tool writes reads back as the same sound.
    const std::string path = (h.dataFolder() / "mix.wav").string();
    ASSERT_TRUE(WavFile::Write(path, recorded, 1, kRate, WavFormat::Float32));
    WavData back;
    ASSERT_TRUE(WavFile::Read(path, back));
    EXPECT_EQ(back.samples, recorded);
}

// The name after # picks a group, and the result is the very object its mixer holds, not a copy.
// Without a name, the mixer's path loaded as a group yields the master.
TEST_F(AudioEngines, GroupsLoadAsSubAssetsOfTheirMixerAndShareItsState) {
    auto mixer = Assets::Load<AudioMixer>("audio/mixer.json");
    auto robot = Assets::Load<AudioMixerGroup>("audio/mixer.json#Robot");
    ASSERT_TRUE(mixer && robot);
    EXPECT_EQ(robot->name(), "Robot");
    EXPECT_EQ(robot->audioMixer(), mixer);
    EXPECT_EQ(robot, mixer->FindGroup("Robot"));
    EXPECT_EQ(Assets::Load<AudioMixerGroup>("audio/mixer.json"), mixer->master());
    EXPECT_FALSE(Assets::Load<AudioMixerGroup>("audio/mixer.json#robot"));  // names are case-sensitive
}

// Slice takes a start and a length in seconds. The 0.05 s tone is heard at once, 0.06 to 0.26 s is
// silent, and the echo is back by 0.3 s.
TEST_F(AudioEngines, ASourceRoutedToAVoiceSoundsThroughItsChainIntoTheMaster) {
    auto echo = Assets::Load<AudioMixerGroup>("audio/mixer.json#Echo");
    ASSERT_TRUE(echo);
    engine().recorder().Start();
    Play(ClipOf(Tone(500, 0.05, kRate)), echo);
    h.Step(60);
    const auto& out = engine().recorder().samples();
    EXPECT_GT(Peak(Slice(out, 0.0, 0.05, kRate)), 0.4f);
    EXPECT_LT(Peak(Slice(out, 0.06, 0.2, kRate)), 1e-6f);
    EXPECT_GT(Peak(Slice(out, 0.3, 0.05, kRate)), 0.2f);  // the echo
}

TEST_F(AudioEngines, AVoiceTailRingsOnAfterTheSourceStopsThenTheGroupGoesIdle) {
    auto cave = Assets::Load<AudioMixerGroup>("audio/mixer.json#Cave");
    ASSERT_TRUE(cave);
    AudioSource& source = Play(ClipOf(Tone(400, 2.0, kRate)), cave);
    h.Step(30);
    // Stopped 0.5 s into a 2 s clip and recorded from here on, so the recording holds the tail and
    // not the source.
    source.Stop();
    engine().recorder().Start();
    // The extra second leaves room for the last slice, which ends 0.9 s after the tail.
    h.RunFor(cave->TailSeconds() + 1.0f);
    const auto& out = engine().recorder().samples();
    EXPECT_GT(Rms(Slice(out, 0.2, 0.3, kRate)), 0.005);
    // Once the tail has rung out the group is no longer processed and the output is exactly silent.
    EXPECT_EQ(Peak(Slice(out, cave->TailSeconds() + 0.5, 0.4, kRate)), 0.0f);
}

TEST_F(AudioEngines, ListenerVolumeScalesTheMaster) {
    // With a constant signal the single sample read below does not depend on its position: 0.5 *
    // 0.5 = 0.25.
    Play(ClipOf(std::vector<float>(kRate, 0.5f)));
    AudioListener::volume(0.5f);
    h.Step(1);
    float last = 0;
    AudioListener::GetOutputData({&last, 1}, 0);
    EXPECT_FLOAT_EQ(last, 0.25f);
}

}  // namespace
}  // namespace eng
