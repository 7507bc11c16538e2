// Microphone capture into a looping clip, fed once per frame by the test injector or a WAV file.
#include "engine/audio/Microphone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <numeric>

#include "engine/audio/AudioClip.h"
#include "engine/audio/TestMicrophone.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/WavFileMicrophone.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/SignalTools.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

using namespace eng::test;

// Consecutive values, so a sample tells by its value when it was pushed, and a misplaced or lost
// one shows up at once.
std::vector<float> Ramp(size_t n, float start) {
    std::vector<float> v(n);
    std::iota(v.begin(), v.end(), start);
    return v;
}

// Installs a fresh test microphone before each test. The backend is set through a static call and
// isn't owned by the test, so one left by an earlier test has to be replaced. The tests keep their
// own pointer to push samples, which reach the clip when the harness steps a frame.
class Microphones : public ::testing::Test {
protected:
    void SetUp() override { Microphone::SetBackend(mic); }
    GameHarness h;
    std::shared_ptr<TestMicrophone> mic = std::make_shared<TestMicrophone>();
};

TEST_F(Microphones, ALoopingRecordingFillsTheClipCircularly) {
    ASSERT_EQ(Microphone::devices(), (std::vector<std::string>{"Test Microphone"}));
    auto clip = Microphone::Start("", true, 1, 1000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 1000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 1000);
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_TRUE(Microphone::IsRecording("Test Microphone"));

    mic->Push(Ramp(700, 1.0f));  // samples 1..700
    h.Step(1);
    EXPECT_EQ(Microphone::GetPosition(""), 700);
    mic->Push(Ramp(500, 701.0f));  // 701..1200: the last 200 wrap to the front
    h.Step(1);
    // 1200 samples in a clip of 1000: the write position is back at 200, and samples 1001 to 1200
    // have replaced the first 200.
    EXPECT_EQ(Microphone::GetPosition(""), 200);
    std::vector<float> head(3), tail(2);
    clip->GetData(head, 0);
    clip->GetData(tail, 998);
    EXPECT_EQ(head, (std::vector<float>{1001, 1002, 1003}));
    // The end of the clip still holds the first pass, so the wrap lost nothing and overwrote no
    // more than the front.
    EXPECT_EQ(tail, (std::vector<float>{999, 1000}));
    EXPECT_TRUE(Microphone::IsRecording(""));
}

TEST_F(Microphones, ARecordingWithoutLoopStopsWhenTheClipIsFull) {
    auto clip = Microphone::Start("", false, 1, 1000);
    mic->Push(Ramp(1500, 1.0f));
    h.Step(1);
    EXPECT_FALSE(Microphone::IsRecording(""));
    // 1500 samples were pushed into a clip of 1000. Recording ends when it is full, the other 500
    // are dropped, and the position reads 0 again, not 1000.
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    EXPECT_EQ(clip->data().back(), 1000.0f);
    EXPECT_EQ(clip->data().front(), 1.0f);  // never wrapped
}

TEST_F(Microphones, EndStopsAndStartingAgainGivesAFreshClip) {
    auto first = Microphone::Start("", true, 1, 1000);
    mic->Push(Ramp(100, 1.0f));
    h.Step(1);
    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    mic->Push(Ramp(100, 1.0f));
    h.Step(1);
    // Had recording gone on, the second push would have filled indexes 100 to 199, so index 150
    // would not be zero.
    EXPECT_EQ(first->data()[150], 0.0f);  // nothing written after End
    auto second = Microphone::Start("", true, 2, 500);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // 2 s at 500 Hz are again 1000 samples, the same length as the first clip; the comparison of
    // pointers is what shows that it is a new one.
    EXPECT_EQ(second->samples(), 1000);
}

TEST_F(Microphones, NoDeviceRefusalAndUnknownNamesStartNothing) {
    struct Case {
        const char* name;
        MicrophoneAccess access;
        const char* device;
        const char* log;
    };
    const Case cases[] = {
        {"no device", MicrophoneAccess::NoDevice, "", "Microphone: no recording device"},
        {"refused", MicrophoneAccess::PermissionRefused, "", "Microphone: permission to record was refused"},
        {"unknown name", MicrophoneAccess::Granted, "Headset", "Microphone: no recording device named \"Headset\""},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a warning from the case before can't satisfy the check.
        Log::ClearCaptured();
        mic->SetAccess(c.access);
        EXPECT_FALSE(Microphone::Start(c.device, true, 20, 10000)) << c.name;
        EXPECT_FALSE(Microphone::IsRecording(c.device)) << c.name;
        EXPECT_EQ(Microphone::GetPosition(c.device), 0) << c.name;
        EXPECT_TRUE(Log::Contains(c.log, LogLevel::Warning)) << c.name;
    }
    // The same setting that makes Start fail also empties the device list.
    mic->SetAccess(MicrophoneAccess::NoDevice);
    EXPECT_TRUE(Microphone::devices().empty());
}

TEST_F(Microphones, WithoutABackendThereIsNoDevice) {
    Microphone::SetBackend(nullptr);
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_FALSE(Microphone::Start("", true, 20, 10000));
    // Having no backend is reported in the same words as a backend that finds no device.
    EXPECT_TRUE(Log::Contains("Microphone: no recording device", LogLevel::Warning));
}

TEST_F(Microphones, AWavFileIsHeardAtTheRequestedRateByTheFrameClock) {
    const std::string path = (h.dataFolder() / "voice.wav").string();
    const auto tone = Tone(500, 0.5, 44100, 0.5f);
    std::vector<float> stereo;
    // The same sample goes to both channels, so mixing them down to mono keeps the peak of 0.5
    // that is checked later.
    for (float s : tone) stereo.insert(stereo.end(), {s, s});
    ASSERT_TRUE(WavFile::Write(path, stereo, 2, 44100));
    Microphone::SetBackend(std::make_shared<WavFileMicrophone>(path));

    auto clip = Microphone::Start("", true, 20, 10000);
    ASSERT_TRUE(clip);
    h.Step(30);  // half a second: the whole file
    // 30 frames are 0.5 s, which at the requested 10000 Hz makes 5000 samples, whatever the rate
    // of the file.
    EXPECT_EQ(Microphone::GetPosition(""), 5000);
    EXPECT_NEAR(DominantFrequency(Slice(clip->data(), 0.05, 0.4, 10000), 10000), 500.0, 1.0);
    EXPECT_NEAR(Peak(Slice(clip->data(), 0.05, 0.4, 10000)), 0.5f, 0.01f);
    h.Step(30);  // after the file the room is quiet
    // Recording doesn't stop at the end of the file: the position moves on with the clock and
    // silence fills the clip.
    EXPECT_EQ(Microphone::GetPosition(""), 10000);
    EXPECT_LT(Peak(Slice(clip->data(), 0.55, 0.4, 10000)), 1e-4f);
}

// Each recording hears the file from its start; the decoded file is kept between recordings and
// read again only when it changed or is gone.
TEST_F(Microphones, EveryRecordingOfAWavFileHearsItFromTheStartAndSeesItChange) {
    const auto path = h.dataFolder() / "voice.wav";
    // Stored as floats because the ramp goes far beyond the range of -1 to 1 and has to come back
    // exactly.
    ASSERT_TRUE(WavFile::Write(path.string(), Ramp(400, 0.0f), 1, 8000, WavFormat::Float32));
    // Opened directly, without the Microphone class, and hides the fixture's member of the same
    // name. One object serves all the recordings below, so what it keeps between them is under
    // test.
    WavFileMicrophone mic(path.string());
    auto hear = [&](int frequency) {
        std::string error;
        auto stream = mic.Open("WAV Microphone", frequency, error);
        EXPECT_TRUE(stream) << error;
        // An ASSERT can't be used in a lambda that returns a value, so a failed open returns an
        // empty result before the stream is touched.
        if (!stream) return std::vector<float>{};
        // 0.05 s at 8000 Hz are 400 samples, exactly the whole file; at 4000 Hz the same time
        // gives 200.
        stream->Advance(0.05);
        std::vector<float> out(stream->Available());
        out.resize(stream->Read(out));
        return out;
    };
    const auto first = hear(8000);
    ASSERT_EQ(first.size(), 400u);
    EXPECT_EQ(first, Ramp(400, 0.0f));
    EXPECT_EQ(hear(8000), first) << "a second recording starts at the file's start again";
    EXPECT_EQ(hear(4000).size(), 200u) << "another rate is resampled anew";

    std::filesystem::remove(path);
    ASSERT_TRUE(WavFile::Write(path.string(), Ramp(400, 1000.0f), 1, 8000, WavFormat::Float32));
    // The new file has the same length and may be written within the same clock tick as the old
    // one. Moving its time 5 s ahead makes the change certain to show in the timestamp.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    EXPECT_EQ(hear(8000), Ramp(400, 1000.0f)) << "a changed file is read again";

    std::filesystem::remove(path);
    std::string error;
    EXPECT_FALSE(mic.Open("WAV Microphone", 8000, error)) << "a file gone is not heard from memory";
    EXPECT_FALSE(error.empty());
}

TEST_F(Microphones, AMissingWavFileCannotBeRecordedFrom) {
    // A bad path is not refused when the backend is installed; the failure is expected at Start.
    Microphone::SetBackend(std::make_shared<WavFileMicrophone>("/nonexistent/voice.wav"));
    EXPECT_FALSE(Microphone::Start("", true, 20, 10000));
    EXPECT_FALSE(Microphone::IsRecording(""));
}

}  // namespace
}  // namespace eng
