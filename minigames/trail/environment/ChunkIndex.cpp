#include "minigames/trail/environment/ChunkIndex.h"

namespace Brooktail {

void ChunkIndex::Add(int index, Cell offset, Cell size) {
    if (size.x <= 0 || size.y <= 0) return;
    // Arithmetic shifts round toward minus infinity, so cells left of or below the origin fall
    // into their own buckets too.
    const int32_t x0 = offset.x >> kBucketShift, x1 = (offset.x + size.x - 1) >> kBucketShift;
    const int32_t y0 = offset.y >> kBucketShift, y1 = (offset.y + size.y - 1) >> kBucketShift;
    for (int32_t bx = x0; bx <= x1; ++bx)
        for (int32_t by = y0; by <= y1; ++by) buckets[Key(bx, by)].push_back(index);
}

const std::vector<int32_t>& ChunkIndex::Candidates(Cell position) const {
    static const std::vector<int32_t> kNone;
    auto it = buckets.find(Key(position.x >> kBucketShift, position.y >> kBucketShift));
    return it == buckets.end() ? kNone : it->second;
}

}  // namespace Brooktail
