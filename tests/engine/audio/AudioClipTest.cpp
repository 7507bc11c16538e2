/*
 * Exercises clips built in memory: creation, then reading and writing samples at an offset. A clip
 * behaves as a ring, so reads and writes that pass its end go on at frame 0, and offsets count
 * frames rather than floats. Sizes of zero and negative offsets are refused.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <numeric>

namespace eng {
namespace {

// Sample values equal their index in the interleaved data, so what a read returns tells where it
// came from.
std::shared_ptr<AudioClip> Counting(int frames, int channels) {
    auto clip = AudioClip::Create("counting", frames, channels, 1000);
    std::vector<float> values(static_cast<size_t>(frames * channels));
    std::iota(values.begin(), values.end(), 0.0f);
    clip->SetData(values, 0);
    return clip;
}

TEST(AudioClip, CreateDescribesTheClipAndRefusesEmptySizes) {
    auto clip = AudioClip::Create("audio", 200000, 1, 10000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 200000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 10000);
    EXPECT_FLOAT_EQ(clip->length(), 20.0f);
    EXPECT_EQ(clip->name(), "audio");
    EXPECT_EQ(clip->data().size(), 200000u);

    EXPECT_FALSE(AudioClip::Create("x", 0, 1, 10000));
    EXPECT_FALSE(AudioClip::Create("x", 10, 0, 10000));
    EXPECT_FALSE(AudioClip::Create("x", 10, 1, 0));
}

TEST(AudioClip, GetDataWrapsAroundTheEnd) {
    auto clip = Counting(10, 1);
    struct Case {
        int offset;
        size_t count;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {8, 4, {8, 9, 0, 1}},          // read past the end continues at frame 0
        {13, 2, {3, 4}},               // offsets beyond the clip wrap too
        {5, 12, {5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6}},  // longer than the clip
    };
    for (const auto& c : cases) {
        // -1 occurs nowhere in the clip, so a slot that GetData skipped would show.
        std::vector<float> out(c.count, -1.0f);
        ASSERT_TRUE(clip->GetData(out, c.offset)) << c.offset;
        EXPECT_EQ(out, c.expected) << "offset " << c.offset;
    }
}

TEST(AudioClip, SetDataWrapsAndTheLastWriteWins) {
    auto clip = AudioClip::Create("ring", 4, 1, 1000);
    const std::vector<float> block = {1, 2, 3};
    // Frame 3 takes the 1, then the write wraps: 2 and 3 land in frames 0 and 1. Frame 2 keeps its
    // initial 0.
    ASSERT_TRUE(clip->SetData(block, 3));
    EXPECT_EQ(clip->data(), (std::vector<float>{2, 3, 0, 1}));

    const std::vector<float> tooLong = {1, 2, 3, 4, 5, 6};
    // Two values more than the clip holds: 5 and 6 come round and replace 1 and 2.
    ASSERT_TRUE(clip->SetData(tooLong, 0));
    EXPECT_EQ(clip->data(), (std::vector<float>{5, 6, 3, 4}));
}

TEST(AudioClip, OffsetsCountFramesOfInterleavedChannels) {
    auto clip = Counting(4, 2);  // frames (0,1) (2,3) (4,5) (6,7)
    std::vector<float> out(4);
    // With two channels, frame 3 starts at float 6. The four floats are two frames, so the second
    // one is frame 0.
    ASSERT_TRUE(clip->GetData(out, 3));
    EXPECT_EQ(out, (std::vector<float>{6, 7, 0, 1}));
}

TEST(AudioClip, NegativeOffsetsAreRefusedAndLeaveDataAlone) {
    auto clip = Counting(4, 1);
    std::vector<float> out(2, -1.0f);
    EXPECT_FALSE(clip->GetData(out, -1));
    EXPECT_EQ(out, (std::vector<float>{-1, -1}));
    EXPECT_FALSE(clip->SetData(out, -3));
    EXPECT_EQ(clip->data(), (std::vector<float>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace eng
