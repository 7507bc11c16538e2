/*
 * Writes sample data as WAV, whole or block by block, and reads it back to compare format, length
 * and values. The other tests cover what must fail: missing files, junk bytes, zero channels, a
 * link as the target and a stream whose format changes. Files go into a temporary folder that the
 * fixture makes for each test and removes afterwards, so tests can reuse plain names without
 * meeting each other's output.
 */
#include "engine/audio/WavFile.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/WavStreamWriter.h"
#include "engine/io/AtomicFile.h"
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
    // 16-bit samples may come back one step of 1/32767 off, while float samples must return bit
    // for bit, hence the zero tolerance.
    const Case cases[] = {{WavFormat::Pcm16, 1, 10000, 1.0f / 32767}, {WavFormat::Pcm16, 2, 44100, 1.0f / 32767},
                          {WavFormat::Float32, 1, 22050, 0.0f}};
    for (const auto& c : cases) {
        // Samples are interleaved, so the sweep is made at rate times channels: for 44100 Hz
        // stereo that is 22050 values, or 11025 frames of 0.25 s. Left and right get alternate
        // values of one sweep, so swapped channels would show as differences.
        auto samples = Chirp(100, 3000, 0.25, c.rate * c.channels, 0.9f);
        const std::string path = (folder / "round.wav").string();
        std::string error;
        ASSERT_TRUE(WavFile::Write(path, samples, c.channels, c.rate, c.format, &error)) << error;
        WavData back;
        ASSERT_TRUE(WavFile::Read(path, back, &error)) << error;
        EXPECT_EQ(back.sampleRate, c.rate);
        EXPECT_EQ(back.channels, c.channels);
        // An assertion, because the loop below indexes both vectors by the length of the first.
        ASSERT_EQ(back.samples.size(), samples.size());
        float worst = 0;
        for (size_t i = 0; i < samples.size(); ++i) worst = std::max(worst, std::abs(back.samples[i] - samples[i]));
        EXPECT_LE(worst, c.tolerance) << c.channels << " channels at " << c.rate;
    }
}

TEST_F(WavFiles, PcmOutputClipsOutOfRangeSamples) {
    // Two values lie outside -1 to 1 and must come back as 1 and -1 rather than wrap round; 0.5
    // shows that samples in range are not scaled down to make room.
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
    // Zero channels is the invalid argument here; the folder exists and the rate is ordinary.
    EXPECT_FALSE(WavFile::Write((folder / "bad.wav").string(), std::vector<float>{0.0f}, 0, 44100));
}

TEST_F(WavFiles, AStreamedFileReadsBackWithTheSamplesOfEveryBlock) {
    const auto path = (folder / "streamed.wav").string();
    const auto samples = Chirp(100, 3000, 0.5, 2 * 22050, 0.8f);
    std::string error;
    auto writer = WavStreamWriter::Open(path, 2, 22050, &error);
    ASSERT_TRUE(writer) << error;
    // The index counts floats and Write counts frames, so a step of 600 floats is 300 stereo
    // frames. The 22050 floats make 36 full blocks and a last one of (22050 - 21600) / 2 = 225
    // frames, which exercises a short final block.
    for (size_t at = 0; at < samples.size(); at += 2 * 300)
        writer->Write(samples.data() + at, std::min<size_t>(300, (samples.size() - at) / 2), 2, 22050);
    EXPECT_FALSE(std::filesystem::exists(path)) << "the file appears whole or not at all";
    ASSERT_TRUE(writer->Finish(&error)) << error;
    // 11025 frames at 22050 Hz are exactly half a second, so the length must count frames, not
    // floats.
    EXPECT_NEAR(writer->seconds(), 0.5, 1e-9);
    WavData back;
    ASSERT_TRUE(WavFile::Read(path, back, &error)) << error;
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.sampleRate, 22050);
    ASSERT_EQ(back.samples.size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) ASSERT_NEAR(back.samples[i], samples[i], 1.0f / 32767) << i;
}

TEST_F(WavFiles, AStreamNeverReplacesALinkAndRefusesAnotherFormat) {
    const auto target = folder / "target.wav";
    ASSERT_TRUE(AtomicFile::Write(target, std::string("keep")));
    // The link points at an existing file with known content, so a writer that followed it would
    // change "keep", which is read back below.
    std::filesystem::create_symlink(target, folder / "link.wav");
    std::string error;
    EXPECT_FALSE(WavStreamWriter::Open((folder / "link.wav").string(), 1, 8000, &error));
    EXPECT_NE(error.find("is a symbolic link"), std::string::npos) << error;
    EXPECT_EQ(AtomicFile::ReadAll(target), "keep");

    auto writer = WavStreamWriter::Open((folder / "mixed.wav").string(), 1, 8000, &error);
    ASSERT_TRUE(writer) << error;
    const float block[4] = {0, 0, 0, 0};
    writer->Write(block, 4, 1, 8000);
    // Two stereo frames hold four floats, just as the four mono frames before them did, so the
    // mismatch lies in the channel count and not in the amount of data. The error is collected by
    // Finish, which must then leave no file under the final name.
    writer->Write(block, 2, 2, 8000);
    EXPECT_FALSE(writer->Finish(&error));
    EXPECT_NE(error.find("changed format"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder / "mixed.wav"));
}

TEST_F(WavFiles, AProbeReadsTheHeaderAndNoticesDataCutShort) {
    const auto whole = (folder / "whole.wav").string();
    ASSERT_TRUE(WavFile::Write(whole, std::vector<float>(8000, 0.25f), 1, 8000));
    WavInfo info;
    std::string error;
    ASSERT_TRUE(WavFile::Probe(whole, info, &error)) << error;
    EXPECT_EQ(info.frames, 8000);
    EXPECT_DOUBLE_EQ(info.seconds(), 1.0);
    EXPECT_FALSE(info.cutShort);

    const auto cut = folder / "cut.wav";
    std::filesystem::copy_file(whole, cut);
    // Cutting 4000 bytes removes 2000 mono frames of two bytes each, leaving 6000 of the 8000. The
    // header was copied unchanged and still announces the full length, which is how the probe can
    // tell that data is missing.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 4000);
    // A shortened file is still a successful probe: the loss is reported in the info, not as an
    // error.
    ASSERT_TRUE(WavFile::Probe(cut.string(), info, &error)) << error;
    EXPECT_TRUE(info.cutShort);
    EXPECT_EQ(info.frames, 6000) << "what the file holds";
    EXPECT_FALSE(WavFile::Probe((folder / "absent.wav").string(), info, &error));
}

}  // namespace
}  // namespace eng
