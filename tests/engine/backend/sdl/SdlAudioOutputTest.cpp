// The engine's mix on a real SDL playback device: what reaches the device, the latency bound,
// silence when dry, pause, and a machine without sound.
#include "engine/backend/sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlAudioService.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/audio/SignalTools.h"
#include "tests/engine/backend/sdl/SdlAudioTestTools.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

using namespace eng::test;
constexpr int kRate = AudioEngine::kDefaultSampleRate;

// Plays engine sound through a real SDL device and reads the output's counters. A test picks the
// driver, sets any file names, calls Install and then Play; settings made after Install come too
// late for the device it opened.
class SdlAudioOutputs : public ::testing::Test {
protected:
    // Before anything starts SDL's audio.
    bool UseDriver(const std::string& driver) { return UseAudioDriver(env, driver); }
    SdlAudioOutput& Install() { return InstallSdlAudio(h.app()).output(); }
    // Makes a mono clip at the engine's own rate, so no resampling alters the samples, and starts
    // it on a new object. Clip and loop are set before Play, which starts the source from them.
    AudioSource& Play(const std::vector<float>& samples, bool loop = false) {
        auto clip = AudioClip::Create("tone", static_cast<int>(samples.size()), 1, kRate);
        clip->SetData(samples, 0);
        auto* source = h.Create("Speaker")->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = clip;
        source->loop = loop;
        source->Play();
        return *source;
    }
    // Frames the device has asked for, whether met with sound or with silence. It stands still
    // only when the device itself does.
    static int64_t Taken(const SdlAudioOutput::Stats& s) { return s.playedFrames + s.silentFrames; }

    TempAudioFolder folder;  // outlives the App, whose devices use its files
    ScopedEnvironment env;
    GameHarness h;
};

TEST_F(SdlAudioOutputs, AToneFromTheEngineReachesEverySpeakerChannelIntactWithSilenceAround) {
    if (!UseDriver("disk")) GTEST_SKIP() << NoDriver("disk");
    const auto file = folder / "played.raw";
    env.Set("SDL_DISKAUDIOFILE", file.string());
    SdlAudioOutput& output = Install();
    ASSERT_TRUE(output.isOpen());
    // Rate and channel count are asserted first: with another rate, the sample-for-sample
    // comparison below would not hold.
    ASSERT_EQ(output.deviceRate(), kRate);
    ASSERT_EQ(output.deviceChannels(), 2);

    // The tone must contain no sample that is exactly 0, because zeros are filtered out below as
    // silence. A plain Tone begins with sin(0) = 0 and would come back short.
    const auto tone = OffsetTone(440, 0.25, kRate, 0.5f);
    Play(tone);
    // Half a second of frames is twice the tone's length, so the engine mixes the whole tone and
    // silence after it.
    WallClockFrames(h.app()).Run(0.5);
    // No more frames: the device plays out what is queued.
    ASSERT_TRUE(PollUntil([&] { return output.stats().queuedFrames == 0; }, 10.0)) << "the queue never drained";
    // A dropped frame would leave a hole in the tone, so this tells a pacing problem apart from a
    // wrong sample.
    EXPECT_EQ(output.stats().droppedFrames, 0) << "frames kept pace with the device, nothing should be lost";
    output.Close();  // the disk driver closes its file

    const auto played = ReadRawFloats(file);
    ASSERT_EQ(played.size() % 2, 0u);
    std::vector<float> heard;
    for (size_t i = 0; i < played.size(); i += 2) {
        ASSERT_EQ(played[i], played[i + 1]) << "both channels carry the mono mix, frame " << i / 2;
        // Silence before, between and after is removed here. A gap inside the tone would go
        // unnoticed, but a lost, repeated or altered sample changes the comparison below.
        if (played[i] != 0.0f) heard.push_back(played[i]);
    }
    // Everything but the tone is exact silence, and the tone arrives whole and in order.
    ASSERT_EQ(heard.size(), tone.size());
    EXPECT_EQ(heard, tone);
    EXPECT_NEAR(Peak(heard), 0.5f, 1e-3f);
    EXPECT_NEAR(DominantFrequency(heard, kRate), 440.0, 2.0);
}

TEST_F(SdlAudioOutputs, QueuedSoundStaysWithinTheLatencyBoundWhenFramesRunAhead) {
    if (!UseDriver("dummy")) GTEST_SKIP() << NoDriver("dummy");
    SdlAudioOutput& output = Install();
    ASSERT_TRUE(output.isOpen());
    // The latency limit is in seconds; multiplied by the rate it becomes the largest queue
    // allowed, in frames.
    const auto maxQueued = static_cast<size_t>(SdlAudioOutput::kMaxLatency * kRate);

    // Before the engine has pushed anything the device is fed silence.
    EXPECT_TRUE(PollUntil([&] { return output.stats().silentFrames > 0; }, 10.0));
    EXPECT_EQ(output.stats().playedFrames, 0);

    // Looped, because the test mixes two seconds and more from a clip of one second.
    Play(Tone(440, 1.0, kRate), true);
    // 120 steps of 1/60 s make 2 * kRate frames. The steps do not wait for real time, so the
    // device can take only a small part and the queue has to reach its limit. The bound is checked
    // after each step, not just at the end.
    for (int i = 0; i < 120; ++i) {  // two seconds of sound in a few milliseconds
        h.app().Step(1.0f / 60.0f);
        ASSERT_LE(output.stats().queuedFrames, maxQueued) << "frame " << i;
    }
    const auto burst = output.stats();
    EXPECT_EQ(burst.writtenFrames, 2 * kRate);
    // Written frames are played, queued or dropped, and the queue holds at most maxQueued. What
    // remains after taking that and the played frames from 2 * kRate must have been dropped.
    EXPECT_GE(burst.droppedFrames, 2 * kRate - static_cast<int64_t>(maxQueued) - burst.playedFrames);

    // Frames at the device's pace lose nothing more.
    WallClockFrames paced(h.app());
    paced.Run(0.5);
    // A quarter of a second beyond the burst's count shows that the device plays on. The drop
    // counter must not have moved since the burst.
    EXPECT_TRUE(paced.RunUntil([&] { return output.stats().playedFrames > burst.playedFrames + kRate / 4; }, 10.0))
        << "the device kept playing";
    EXPECT_EQ(output.stats().droppedFrames, burst.droppedFrames);
}

TEST_F(SdlAudioOutputs, PausingTheAppHoldsTheDeviceAndWhatIsQueued) {
    if (!UseDriver("dummy")) GTEST_SKIP() << NoDriver("dummy");
    SdlAudioOutput& output = Install();
    ASSERT_TRUE(output.isOpen());
    Play(Tone(440, 1.0, kRate), true);
    // Paced frames leave some sound queued, which the pause must then preserve.
    WallClockFrames(h.app()).Run(0.2);
    ASSERT_TRUE(output.devicePlaying());

    h.app().SetPaused(true);
    EXPECT_FALSE(output.devicePlaying());
    // Read after the device has stopped, so a callback still running during the pause call is not
    // counted as a frame taken while paused.
    const auto atPause = output.stats();
    EXPECT_GT(atPause.queuedFrames, 0u);
    // Compares the sum of played and silent frames, so a device that kept running on silence would
    // fail too.
    EXPECT_TRUE(HoldsFor([&] { return Taken(output.stats()) == Taken(atPause); }, 0.15)) << "a paused device takes nothing";
    const auto held = output.stats();
    EXPECT_EQ(held.queuedFrames, atPause.queuedFrames) << "the queued sound waits for the resume";

    h.app().SetPaused(false);
    EXPECT_TRUE(output.devicePlaying());
    // Compared with the count held during the pause, so growth can only come from after the
    // resume.
    EXPECT_TRUE(PollUntil([&] { return output.stats().playedFrames > held.playedFrames; }, 10.0))
        << "the held sound plays on resume";
}

TEST_F(SdlAudioOutputs, ADeviceThatGoesAwayIsReopenedWhenOneReturns) {
    if (!UseDriver("dummy")) GTEST_SKIP() << NoDriver("dummy");
    SdlAudioOutput& output = Install();
    ASSERT_TRUE(output.isOpen());
    Play(Tone(440, 2.0, kRate), true);
    h.Step(10);
    // An id that is not the output's own: removal of some other device must leave this one open.
    output.DeviceRemoved(output.deviceId() + 1);  // another device
    EXPECT_TRUE(output.isOpen());

    Log::ClearCaptured();
    output.DeviceRemoved(output.deviceId());
    EXPECT_FALSE(output.isOpen());
    EXPECT_TRUE(output.lost());
    // The counters at the moment of loss. The 30 frames that follow are still mixed, but none may
    // be counted as written.
    const auto gone = output.stats();
    h.Step(30);
    EXPECT_EQ(output.stats().writtenFrames, gone.writtenFrames) << "silent meanwhile";
    EXPECT_TRUE(Log::ContainsFragment("the playback device went away; the game goes on silent"));

    output.DeviceAdded();
    EXPECT_TRUE(output.isOpen());
    EXPECT_FALSE(output.lost());
    h.Step(10);
    EXPECT_GT(output.stats().writtenFrames, 0) << "the mix reaches the new device";
}

// One way for playback to be unavailable. The name labels the test, the driver is what SDL is
// asked for, and the flag chooses between a driver that is missing and one that starts but cannot
// open its device.
struct NoPlaybackCase {
    const char* name;
    const char* driver;
    bool unwritableDiskFile;
};

// Takes the fixture's helpers and members unchanged and adds the parameter, so both failures run
// through the same test.
class SdlAudioWithoutPlayback : public SdlAudioOutputs, public ::testing::WithParamInterface<NoPlaybackCase> {};

TEST_P(SdlAudioWithoutPlayback, WarnsOnceAndTheGameGoesOnSilent) {
    const NoPlaybackCase& c = GetParam();
    if (c.unwritableDiskFile) {
        if (!UseDriver(c.driver)) GTEST_SKIP() << NoDriver(c.driver);
        // The parent folder does not exist, so the driver starts but cannot create its output
        // file, and opening the device fails.
        env.Set("SDL_DISKAUDIOFILE", (folder / "no-such-folder" / "played.raw").string());
    } else {
        // Set directly, because a missing driver is the case under test here and not a reason to
        // skip.
        env.Set("SDL_AUDIODRIVER", c.driver);
    }
    // Cleared before Install, since the warning is expected while the device is being opened.
    Log::ClearCaptured();
    SdlAudioOutput& output = Install();
    EXPECT_FALSE(output.isOpen());
    EXPECT_TRUE(output.unavailable());

    Play(Tone(440, 1.0, kRate));
    h.Step(30);
    // 30 frames at 60 per second are half a second, so the engine must have mixed kRate / 2
    // frames.
    EXPECT_EQ(AudioEngine::Current().mixedFrames(), kRate / 2) << "the mix runs on without a device";
    // The count covers the failed opening and the 30 frames after it, so a warning repeated per
    // frame would fail the test.
    size_t warnings = 0;
    for (const auto& entry : Log::Captured())
        if (entry.level == LogLevel::Warning && entry.text.starts_with("SdlAudio: no playback device, the game runs silent"))
            ++warnings;
    EXPECT_EQ(warnings, 1u);
}

// GoogleTest finds this by argument type, so it must stay in the struct's namespace; without it a
// failing case would be printed as raw bytes.
void PrintTo(const NoPlaybackCase& c, std::ostream* os) { *os << c.name; }

// The last argument names each case after its struct, in place of an index. GoogleTest needs these
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SdlAudio, SdlAudioWithoutPlayback,
                         ::testing::Values(NoPlaybackCase{"NoAudioDriver", "pawvella-no-such-driver", false},
                                           NoPlaybackCase{"DeviceCannotOpen", "disk", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
