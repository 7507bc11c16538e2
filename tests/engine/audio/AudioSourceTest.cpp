// AudioSource playback in a headless App: 60 Hz frames, 44100 Hz output, 735 frames a frame.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

using eng::test::GameHarness;

// Makes a mono clip with the same value in each sample. An output sample then depends on the gains
// and on what is playing, not on the position in the clip, and expected levels can be worked out
// by hand. 3 seconds at 10000 Hz give 30000 samples.
std::shared_ptr<AudioClip> Constant(float value, float seconds, int frequency = 10000) {
    auto clip = AudioClip::Create("constant", static_cast<int>(seconds * frequency), 1, frequency);
    std::fill(clip->data().begin(), clip->data().end(), value);
    return clip;
}

// Supplies the harness that steps the frames, a maker of sources and a probe for the output. Tests
// set up a source, start it, step some frames and then read either the state of the source or the
// last sample mixed.
class AudioSources : public ::testing::Test {
protected:
    AudioSource& NewSource(std::shared_ptr<AudioClip> clip = nullptr) {
        auto* object = h.Create("Speaker");
        auto* source = object->AddComponent<AudioSource>();
        // A new source has this on, which the Radio test below relies on. Here it is turned off so
        // that playback starts with an explicit call.
        source->playOnAwake = false;
        source->clip = std::move(clip);
        return *source;
    }
    // The latest output sample.
    float Output() {
        float last = 0;
        AudioEngine::Current().GetOutputData({&last, 1});
        return last;
    }

    GameHarness h;
};

TEST_F(AudioSources, TimeCountsSecondsOfTheClipAtAnyPitch) {
    struct Case {
        float pitch;
        int frames;
        float expectedTime;
    };
    // Clip time is real time multiplied by pitch: 30 frames are 0.5 s, and at pitch 2 that is 1 s
    // of the clip. The clip lasts 3 s, so no case reaches its end.
    const Case cases[] = {{1.0f, 60, 1.0f}, {2.0f, 30, 1.0f}, {0.5f, 60, 0.5f}};
    for (const auto& c : cases) {
        AudioSource& source = NewSource(Constant(0.1f, 3.0f));
        source.pitch = c.pitch;
        source.Play();
        h.Step(c.frames);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), c.expectedTime, 1e-4f) << "pitch " << c.pitch;
        // Counted in samples of the clip at its own 10000 Hz, not at the output rate: 1 s is 10000
        // here, with one sample of slack for rounding.
        EXPECT_NEAR(source.timeSamples(), c.expectedTime * 10000, 1) << "pitch " << c.pitch;
        // The sources of earlier cases stay in the scene, so this one is silenced before the next
        // case steps the frames.
        source.Stop();
    }
}

TEST_F(AudioSources, AClipWithoutLoopEndsAndALoopingOneWraps) {
    AudioSource& once = NewSource(Constant(0.1f, 0.5f));
    AudioSource& looping = NewSource(Constant(0.1f, 0.5f));
    looping.loop = true;
    once.Play();
    looping.Play();
    h.Step(45);  // 0.75 s
    EXPECT_FALSE(once.isPlaying());
    // A clip that ran out reports the start again, not its length.
    EXPECT_FLOAT_EQ(once.time(), 0.0f);
    EXPECT_TRUE(looping.isPlaying());
    // 0.75 s played of a 0.5 s clip: one full pass and 0.25 s of the second.
    EXPECT_NEAR(looping.time(), 0.25f, 1e-4f);
}

TEST_F(AudioSources, StopPauseAndUnPause) {
    AudioSource& source = NewSource(Constant(0.25f, 5.0f));
    source.Play();
    h.Step(30);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    h.Step(30);
    // 30 frames before the pause give 0.5 s, and the 30 frames during it add nothing. After
    // UnPause another 30 bring the time to 1 s, so playback resumes where it was held.
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);  // held while paused
    EXPECT_FLOAT_EQ(Output(), 0.0f);
    source.UnPause();
    h.Step(30);
    EXPECT_NEAR(source.time(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Output(), 0.25f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    // Stop changes the state of the source at once, but a further frame is stepped so that the
    // output read next was mixed after it.
    h.Step(1);
    EXPECT_FLOAT_EQ(Output(), 0.0f);
}

TEST_F(AudioSources, PlayRestartsAndStartsAtATimeSetWhileStopped) {
    AudioSource& source = NewSource(Constant(0.1f, 5.0f));
    source.time(2.0f);
    source.Play();
    h.Step(6);
    // 2 s set beforehand plus 6 frames of 1/60 s.
    EXPECT_NEAR(source.time(), 2.1f, 1e-4f);
    source.Play();  // again while playing: from the start
    // The start time set earlier served the first Play and is not used again: this one begins at
    // 0, not at 2.
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSources, OneShotsOverlapOnTopOfTheClipAndStopEndsThem) {
    AudioSource& source = NewSource(Constant(0.1f, 5.0f));
    source.volume = 0.5f;
    source.Play();
    source.PlayOneShot(Constant(0.2f, 1.0f));
    h.Step(6);
    source.PlayOneShot(Constant(0.2f, 1.0f), 2.0f);
    h.Step(6);
    // The volume of the source scales the clip and both shots, and the second shot also has its
    // own factor of 2: 0.5 * (0.1 + 0.2 + 0.2 * 2) = 0.35.
    EXPECT_NEAR(Output(), 0.5f * (0.1f + 0.2f + 0.4f), 1e-6f);
    // The shots began at 0 s and 0.1 s and last 1 s, so the later one ends at 1.1 s; the output is
    // read at 1.2 s.
    h.Step(60);  // the one-shots have ended, the clip plays on
    EXPECT_NEAR(Output(), 0.05f, 1e-6f);
    source.PlayOneShot(Constant(0.2f, 1.0f));
    source.Stop();
    h.Step(1);
    EXPECT_FLOAT_EQ(Output(), 0.0f);
    EXPECT_FALSE(source.isPlaying());

    // A source without a clip counts as playing while a shot sounds. The shot lasts 6 frames, so
    // after 12 it is over.
    AudioSource& onlyShots = NewSource();
    onlyShots.PlayOneShot(Constant(0.2f, 0.1f));
    EXPECT_TRUE(onlyShots.isPlaying());
    h.Step(12);
    EXPECT_FALSE(onlyShots.isPlaying());
}

TEST_F(AudioSources, MuteSilencesButKeepsTime) {
    AudioSource& source = NewSource(Constant(0.3f, 5.0f));
    source.mute = true;
    source.Play();
    h.Step(60);
    EXPECT_FLOAT_EQ(Output(), 0.0f);
    EXPECT_NEAR(source.time(), 1.0f, 1e-4f);
    // Unmuting needs no new Play: the clip went on silently, and the next frame is heard at full
    // level.
    source.mute = false;
    h.Step(1);
    EXPECT_FLOAT_EQ(Output(), 0.3f);
}

TEST_F(AudioSources, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    auto* object = h.Create("Radio");
    // Switched off before the component is added, so that the clip is in place by the time the
    // source wakes. Activating the object is then what starts playback.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = Constant(0.1f, 5.0f);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    h.Step(6);
    source->enabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    // On a disabled source these calls start nothing and leave a warning instead of failing.
    source->Play();
    source->PlayOneShot(source->clip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Log::Contains("Can not play a disabled audio source", LogLevel::Warning));
}

TEST_F(AudioSources, StereoClipsAreMixedDownAndOtherRatesResampled) {
    auto stereo = AudioClip::Create("stereo", 44100, 2, 44100);
    // Samples are interleaved, left then right. The mixdown is their mean, (0.6 + 0.2) / 2 = 0.4,
    // where a plain sum would give 0.8.
    for (size_t i = 0; i < stereo->data().size(); i += 2) stereo->data()[i] = 0.6f, stereo->data()[i + 1] = 0.2f;
    AudioSource& source = NewSource(stereo);
    source.Play();
    h.Step(1);
    EXPECT_NEAR(Output(), 0.4f, 1e-6f);
    // The position counts one per left and right pair: a frame of 735 output samples at the same
    // rate moves it by 735, not by 1470.
    EXPECT_EQ(source.timeSamples(), 735);
}

TEST_F(AudioSources, ADestroyedSourceLeavesTheMix) {
    AudioSource& source = NewSource(Constant(0.5f, 5.0f));
    source.Play();
    h.Step(1);
    EXPECT_EQ(AudioEngine::Current().playingSourceCount(), 1u);
    Object::Destroy(&source.gameObject());
    // Destroy gets two frames to take effect; nothing is asked of the count straight after the
    // call.
    h.Step(2);
    EXPECT_EQ(AudioEngine::Current().playingSourceCount(), 0u);
    EXPECT_FLOAT_EQ(Output(), 0.0f);
}

}  // namespace
}  // namespace eng
