#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/DataFolder.h"
#include "tests/engine/audio/SignalTools.h"

namespace eng {
namespace {

using namespace eng::test;

class WavFiles : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder = DataFolder::MakeTempDir("pawvella-wav");
};

TEST_F(WavFiles, RoundTripKeepsRateChannelsAndSamples) {
    struct Case {
        WavFormat format;
        int channels;
        int rate;
        float tolerance;
    };
    const Case cases[] = {{WavFormat::Pcm16, 1, 10000, 1.0f / 32767}, {WavFormat::Pcm16, 2, 44100, 1.0f / 32767},
                          {WavFormat::Float32, 1, 22050, 0.0f}};
    for (const auto& c : cases) {
        auto samples = Chirp(100, 3000, 0.25, c.rate * c.channels, 0.9f);
        const std::string path = (folder / "round.wav").string();
        std::string error;
        ASSERT_TRUE(WavFile::Write(path, samples, c.channels, c.rate, c.format, &error)) << error;
        WavData back;
        ASSERT_TRUE(WavFile::Read(path, back, &error)) << error;
        EXPECT_EQ(back.sampleRate, c.rate);
        EXPECT_EQ(back.channels, c.channels);
        ASSERT_EQ(back.samples.size(), samples.size());
        float worst = 0;
        for (size_t i = 0; i < samples.size(); ++i) worst = std::max(worst, std::abs(back.samples[i] - samples[i]));
        EXPECT_LE(worst, c.tolerance) << c.channels << " channels at " << c.rate;
    }
}

TEST_F(WavFiles, PcmOutputClipsOutOfRangeSamples) {
    const std::vector<float> loud = {1.5f, -2.0f, 0.5f};
    const auto bytes = WavFile::Encode(loud, 1, 8000, WavFormat::Pcm16);
    WavData back;
    ASSERT_TRUE(WavFile::ReadMemory(bytes, back));
    ASSERT_EQ(back.samples.size(), 3u);
    EXPECT_NEAR(back.samples[0], 1.0f, 1e-4f);
    EXPECT_NEAR(back.samples[1], -1.0f, 1e-4f);
    EXPECT_NEAR(back.samples[2], 0.5f, 1e-4f);
}

TEST_F(WavFiles, MissingOrBrokenFilesAreErrorsNamingThePath) {
    WavData data;
    std::string error;
    EXPECT_FALSE(WavFile::Read((folder / "absent.wav").string(), data, &error));
    EXPECT_NE(error.find("absent.wav"), std::string::npos);
    const std::vector<unsigned char> junk = {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'};
    EXPECT_FALSE(WavFile::ReadMemory(junk, data, &error));
    EXPECT_FALSE(WavFile::Write((folder / "bad.wav").string(), std::vector<float>{0.0f}, 0, 44100));
}

}  // namespace
}  // namespace eng
