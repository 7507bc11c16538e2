#pragma once
// Which chunks cover a board cell, found without walking the whole chunk list: the board is cut
// into square buckets and each bucket remembers the chunks whose rectangles reach into it. A
// lookup tests only the few chunks of the cell's bucket, however long the path has grown.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "minigames/trail/environment/Cell.h"

namespace Brooktail {

class ChunkIndex {
public:
    // Records chunk `index` (indices are added in ascending order) over the rectangle
    // offset .. offset + size - 1. An empty rectangle is not recorded.
    void Add(int index, Cell offset, Cell size);
    void Clear() { buckets.clear(); }
    // The chunks whose rectangles may hold the cell, in ascending index order; empty when none.
    const std::vector<int32_t>& Candidates(Cell position) const;

    // Cells on a bucket's side: a power of two, so a bucket is found by shifting.
    static constexpr int kBucketShift = 4;

private:
    static uint64_t Key(int32_t bx, int32_t by) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(bx)) << 32) | static_cast<uint32_t>(by);
    }
    std::unordered_map<uint64_t, std::vector<int32_t>> buckets;
};

}  // namespace Brooktail
