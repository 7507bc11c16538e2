// The microphone on real SDL capture devices (the "disk" driver reads a raw file as the room),
// resampled into the game's looping clip; no device; and the WAV-file microphone of --mic runs.
#include "engine/backend/sdl/SdlMicrophoneBackend.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/WavFile.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlAudioService.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/SignalTools.h"
#include "tests/engine/backend/sdl/SdlAudioTestTools.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

using namespace eng::test;
constexpr int kDeviceRate = SdlMicrophoneBackend::kFallbackRate;  // the disk driver names no rate of its own
constexpr int kGameRate = 10000;
// The name SDL lists for the disk driver's capture device; the tests both expect it in the device
// list and open the device by it.
constexpr const char* kDiskDevice = "System audio capture device";

// Runs the microphone API against a real SDL audio stack. The environment has to be set before
// InstallSdl, because SDL reads the driver and its file names when audio starts. Members are
// destroyed in reverse order: the harness with its devices first, then the environment, then the
// folder.
class SdlAudioMicrophones : public ::testing::Test {
protected:
    // The capture device hears `room` (mono at kDeviceRate), then silence.
    bool HearFromDisk(const std::vector<float>& room) {
        // False means the driver cannot be used here, and the caller skips the test instead of
        // failing it.
        if (!UseAudioDriver(env, "disk")) return false;
        const auto file = folder / "room.raw";
        WriteRawFloats(file, room);
        env.Set("SDL_DISKAUDIOFILEIN", file.string());
        // Playback opens on the same driver, which would otherwise write its default file into the
        // working directory.
        env.Set("SDL_DISKAUDIOFILE", (folder / "played.raw").string());
        return true;
    }
    // Valid without a mic file only: with one, the service has no SDL microphone and the pointer
    // is null.
    SdlMicrophoneBackend& InstallSdl() { return *InstallSdlAudio(h.app()).microphone(); }
    // Copies the clip from its start to the current write position. This is the whole recording
    // only while a looping clip has not wrapped, so clips must be longer than the time recorded.
    std::vector<float> Recorded(const AudioClip& clip) {
        std::vector<float> samples(static_cast<size_t>(Microphone::GetPosition("")));
        clip.GetData(samples, 0);
        return samples;
    }

    TempAudioFolder folder;  // outlives the App, whose devices use its files
    ScopedEnvironment env;
    GameHarness h;
};

TEST_F(SdlAudioMicrophones, CapturedToneArrivesInTheClipResampledToTheGamesRate) {
    const auto room = Concat(Silence(0.1, kDeviceRate), Tone(1000, 0.4, kDeviceRate, 0.5f));
    if (!HearFromDisk(room)) GTEST_SKIP() << NoDriver("disk");
    SdlMicrophoneBackend& backend = InstallSdl();
    ASSERT_EQ(Microphone::devices(), std::vector<std::string>{kDiskDevice});

    // Two seconds at 10000 Hz give 20000 samples, well beyond the 6500 waited for, so the loop
    // does not wrap during the test.
    auto clip = Microphone::Start("", true, 2, kGameRate);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency(), kGameRate);
    EXPECT_EQ(backend.openDeviceCount(), 1u);
    // 6500 samples are 0.65 s, past the end of the tone at 0.1 + 0.4 = 0.5 s, so the closing
    // silence is recorded too.
    ASSERT_TRUE(WallClockFrames(h.app()).RunUntil([] { return Microphone::GetPosition("") >= 6500; }, 3.0))
        << "position " << Microphone::GetPosition("");

    const auto recorded = Recorded(*clip);
    // Starting values are crossed on purpose: if no sample is loud enough, first stays at the end
    // and last at 0, and the assertion below fails before the span is built.
    size_t first = recorded.size(), last = 0;
    for (size_t i = 0; i < recorded.size(); ++i) {
        // Half the tone's amplitude separates it from silence. Quiet samples inside the tone are
        // skipped as well, which does no harm since just the first and last loud ones count.
        if (std::abs(recorded[i]) < 0.25f) continue;
        first = std::min(first, i);
        last = i;
    }
    ASSERT_LT(first, last);
    EXPECT_NEAR(static_cast<double>(first) / kGameRate, 0.1, 0.01) << "the room's silence comes first";
    EXPECT_NEAR(static_cast<double>(last - first) / kGameRate, 0.4, 0.01);
    const std::span<const float> tone(recorded.data() + first, last - first);
    // At the device's rate read as the game's, the tone would sound 4.8 times higher.
    EXPECT_NEAR(static_cast<double>(ZeroCrossings(tone)) / 2.0 / 0.4, 1000.0, 10.0);
    // The crossings give an average rate over the tone, two per cycle or about 800 in 0.4 s; the
    // spectrum confirms that one frequency dominates.
    EXPECT_NEAR(DominantFrequency(tone, kGameRate), 1000.0, 5.0);
    EXPECT_NEAR(Peak(tone), 0.5f, 0.03f);

    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(backend.openDeviceCount(), 0u) << "ending the recording releases the device";
}

TEST_F(SdlAudioMicrophones, NamedDevicesRestartsAndUnknownNames) {
    if (!HearFromDisk(Silence(1.0, kDeviceRate))) GTEST_SKIP() << NoDriver("disk");
    SdlMicrophoneBackend& backend = InstallSdl();
    ASSERT_TRUE(Microphone::Start(kDiskDevice, true, 1, kGameRate));
    EXPECT_TRUE(Microphone::IsRecording(""));
    // The empty name means the default device, here the same one already recording, so this
    // replaces the running recording with one at another rate.
    ASSERT_TRUE(Microphone::Start("", false, 1, 16000));
    EXPECT_EQ(backend.openDeviceCount(), 1u) << "a restart closes the device it replaces";

    Log::ClearCaptured();
    EXPECT_FALSE(Microphone::Start("Studio Mic", true, 1, kGameRate));
    EXPECT_TRUE(Log::Contains("Microphone: no recording device named \"Studio Mic\"", LogLevel::Warning));
    EXPECT_TRUE(Microphone::IsRecording(kDiskDevice)) << "a refused name leaves the running recording alone";
}

TEST_F(SdlAudioMicrophones, WithoutAudioThereIsNoRecordingDevice) {
    // SDL has no driver of this name, so its audio cannot start and no capture device exists.
    env.Set("SDL_AUDIODRIVER", "pawvella-no-such-driver");
    SdlMicrophoneBackend& backend = InstallSdl();
    EXPECT_EQ(backend.Access(), MicrophoneAccess::NoDevice);
    EXPECT_TRUE(Microphone::devices().empty());
    Log::ClearCaptured();
    EXPECT_FALSE(Microphone::Start("", true, 1, kGameRate));
    EXPECT_TRUE(Log::Contains("Microphone: no recording device", LogLevel::Warning));
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    h.Step(10);  // frames go on
}

TEST_F(SdlAudioMicrophones, AMicFileIsHeardOnTheWallClockInsteadOfACaptureDevice) {
    if (!UseAudioDriver(env, "dummy")) GTEST_SKIP() << NoDriver("dummy");
    const auto file = folder / "voice.wav";
    const auto voice = Tone(440, 1.0, kGameRate, 0.5f);
    // Float samples at the clip's own rate need neither rounding nor resampling, which is what
    // allows the exact comparison at the end.
    ASSERT_TRUE(WavFile::Write(file.string(), voice, 1, kGameRate, WavFormat::Float32));
    SdlAudioService& service = InstallSdlAudio(h.app(), SdlAudioOptions{.micFile = file.string()});
    EXPECT_EQ(service.microphone(), nullptr);
    ASSERT_EQ(Microphone::devices(), std::vector<std::string>{"WAV Microphone"});

    // Taken before Start, so the elapsed time covers at least the whole recording and can serve as
    // its upper limit.
    const auto started = std::chrono::steady_clock::now();
    auto clip = Microphone::Start("", false, 1, kGameRate);
    ASSERT_TRUE(clip);
    std::vector<float> heard;
    // Frames are stepped in a polling loop, not at a fixed pace. The position must follow real
    // time, however many frames have run, until 2000 samples (0.2 s) are heard.
    ASSERT_TRUE(PollUntil(
        [&] {
            h.Step();
            heard = Recorded(*clip);
            return heard.size() >= static_cast<size_t>(0.2 * kGameRate);
        },
        10.0));
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The allowance of 0.05 s is 500 samples at this rate.
    EXPECT_LE(static_cast<double>(heard.size()), (elapsed + 0.05) * kGameRate) << "never ahead of the wall clock";
    // Voice and clip are both 10000 samples long, so the comparison stays inside the voice.
    EXPECT_TRUE(std::equal(heard.begin(), heard.end(), voice.begin()));
}

}  // namespace
}  // namespace eng
