/*
 * Checks the sample-rate converter on generated tones: frequency, level, length, alignment in
 * time, removal of content too high for the new rate, and separation of channels. It is used in
 * two ways, as a single Convert call and as a stream fed by Process and ended by Flush, and both
 * must give the same samples.
 */
#include "engine/audio/Resampler.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/SignalTools.h"

namespace eng {
namespace {

using namespace eng::test;

TEST(Resampler, KeepsAToneItsFrequencyLengthAndLevel) {
    struct Case {
        int from;
        int to;
        Resampler::Quality quality;
    };
    const Case cases[] = {{10000, 44100, Resampler::Quality::Sinc}, {44100, 10000, Resampler::Quality::Sinc},
                          {48000, 44100, Resampler::Quality::Sinc}, {22050, 44100, Resampler::Quality::Linear}};
    for (const auto& c : cases) {
        const auto in = Tone(440, 1.0, c.from);
        const auto out = Resampler::Convert(in, 1, c.from, c.to, c.quality);
        // Adding from - 1 before the integer division rounds the length up, so a last partial
        // sample still counts. For 10000 to 44100 Hz: (10000 * 44100 + 9999) / 10000 = 44100.
        EXPECT_EQ(out.size(), static_cast<size_t>((in.size() * static_cast<size_t>(c.to) + c.from - 1) / c.from));
        EXPECT_NEAR(DominantFrequency(Slice(out, 0.1, 0.8, c.to), c.to), 440.0, 1.0) << c.from << " to " << c.to;
        EXPECT_NEAR(Rms(Slice(out, 0.1, 0.8, c.to)), Rms(Slice(in, 0.1, 0.8, c.from)), 0.01);
    }
}

TEST(Resampler, OutputLinesUpWithTheInput) {
    // A sine resampled 10 kHz -> 44.1 kHz matches the same sine generated at 44.1 kHz.
    const auto out = Resampler::Convert(Tone(300, 0.5, 10000), 1, 10000, 44100);
    const auto direct = Tone(300, 0.5, 44100);
    double worst = 0;
    // Compares sample by sample, because a shift in time would leave frequency and level
    // unchanged. The range is 0.1 to 0.4 s, clear of both ends, where the converter lacks
    // neighbouring input.
    for (size_t i = 4410; i < 17640; ++i) worst = std::max(worst, static_cast<double>(std::abs(out[i] - direct[i])));
    EXPECT_LT(worst, 0.01);
}

TEST(Resampler, DownsamplingRemovesWhatTheNewRateCannotHold) {
    // 7 kHz does not fit under the 5 kHz Nyquist of 10 kHz; it must not fold back as 3 kHz.
    const auto out = Resampler::Convert(Tone(7000, 0.5, 44100), 1, 44100, 10000);
    // The tone is the sole input, so whatever remains here is leakage or folding.
    EXPECT_LT(Rms(Slice(out, 0.1, 0.3, 10000)), 0.01);
}

TEST(Resampler, StreamingInBlocksGivesTheSameSamplesAsOneCall) {
    // A chirp keeps changing its frequency, so a sample lost or repeated at a block border can't
    // hide in a repeating wave.
    const auto in = Chirp(100, 3000, 0.5, 44100);
    const auto whole = Resampler::Convert(in, 1, 44100, 10000);
    Resampler stream(44100, 10000);
    std::vector<float> pieces;
    for (size_t i = 0; i < in.size(); i += 735)
        stream.Process({in.data() + i, std::min<size_t>(735, in.size() - i)}, pieces);
    // Ends the stream. The length is compared only after this, since output may still be waiting
    // for input that won't come.
    stream.Flush(pieces);
    ASSERT_EQ(pieces.size(), whole.size());
    // Exactly: a file heard block by block must equal the same file converted in one call.
    for (size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(pieces[i], whole[i]) << i;
}

TEST(Resampler, InterleavedChannelsStaySeparate) {
    // Tones far apart in pitch: swapped or mixed-up channels would show the wrong frequency on one
    // side or the other.
    const auto left = Tone(200, 0.3, 8000), right = Tone(900, 0.3, 8000);
    std::vector<float> stereo;
    for (size_t i = 0; i < left.size(); ++i) stereo.insert(stereo.end(), {left[i], right[i]});
    const auto out = Resampler::Convert(stereo, 2, 8000, 16000);
    std::vector<float> outLeft, outRight;
    // Splits the interleaved output again; the bound i + 1 keeps the read of the right sample
    // inside the data.
    for (size_t i = 0; i + 1 < out.size(); i += 2) outLeft.push_back(out[i]), outRight.push_back(out[i + 1]);
    EXPECT_NEAR(DominantFrequency(Slice(outLeft, 0.05, 0.2, 16000), 16000), 200.0, 1.0);
    EXPECT_NEAR(DominantFrequency(Slice(outRight, 0.05, 0.2, 16000), 16000), 900.0, 1.0);
}

}  // namespace
}  // namespace eng
