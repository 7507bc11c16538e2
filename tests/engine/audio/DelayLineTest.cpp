// The ring of past samples under every delay effect: what comes back how many writes later,
// across the wrap of the ring, and between two frames.
#include "engine/audio/effects/DelayLine.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Writes 1, 2, 3, ... `writes` times into a line of `size` frames.
DelayLine Counting(size_t size, int writes) {
    DelayLine line;
    line.Resize(size);
    for (int i = 1; i <= writes; ++i) line.Write(static_cast<float>(i));
    return line;
}

TEST(DelayLine, ReadsWhatWasWrittenThatManyWritesAgoAcrossTheWrap) {
    struct Case {
        size_t size;
        int writes;
        size_t delay;
        float expected;
    };
    const Case cases[] = {
        {4, 3, 1, 3.0f},    // the latest
        {4, 3, 3, 1.0f},    // the first, before any wrap
        {4, 3, 4, 0.0f},    // older than anything written: silence
        {4, 10, 1, 10.0f},  // after two and a half trips round the ring
        {4, 10, 4, 7.0f},   // the oldest kept
        {5, 5, 5, 1.0f},    // exactly full: the write position holds the oldest
        {1, 6, 1, 6.0f},    // a one-frame line is a one-frame delay
    };
    for (const Case& c : cases) {
        const DelayLine line = Counting(c.size, c.writes);
        EXPECT_EQ(line.Read(c.delay), c.expected) << "size " << c.size << ", " << c.writes << " writes, delay " << c.delay;
    }
}

TEST(DelayLine, FractionalDelaysInterpolateBetweenNeighbours) {
    const DelayLine line = Counting(8, 11);  // holds 4 .. 11, the latest at delay 1
    EXPECT_FLOAT_EQ(line.ReadInterpolated(1.0f), 11.0f);
    EXPECT_FLOAT_EQ(line.ReadInterpolated(2.25f), 9.75f);
    EXPECT_FLOAT_EQ(line.ReadInterpolated(6.5f), 5.5f) << "across the wrap";
}

TEST(DelayLine, ClearAndResizeStartSilent) {
    DelayLine line = Counting(4, 6);
    line.Clear();
    for (size_t d = 1; d <= 4; ++d) EXPECT_EQ(line.Read(d), 0.0f);
    line.Write(2.0f);
    EXPECT_EQ(line.Read(1), 2.0f);
    line.Resize(0);
    EXPECT_EQ(line.size(), 1u) << "never smaller than one frame";
    EXPECT_EQ(line.Read(1), 0.0f);
}

}  // namespace
}  // namespace eng
