/*
 * Grows the path by one rectangle per Build call. The forward vectors of the previous and the new
 * chunk give a turn type, and that type decides the placement, whether the old lane must be kept
 * open and which list the visual is drawn from. The noise offset is shared by all chunks of one
 * builder, so obstacles follow a single noise field across chunk borders. The visual comes last
 * because it decorates the finished map.
 */
#include "minigames/trail/environment/EnvironmentChunkBuilder.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Instantiate.h"
#include "minigames/trail/environment/EnvironmentChunkVisualController.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"

namespace Brooktail {

void EnvironmentChunkBuilder::VisitFields(eng::FieldVisitor& f) {
    f("chunkUnitSize", chunkUnitSize);
    f("chunkDimension", chunkDimension);
    f("obstacleThreshold", obstacleThreshold);
    f("obstacleNoiseScale", obstacleNoiseScale);
    f("unitConverter", unitConverter);
    f("container", container);
    f("verticalChunkPrefabs", verticalChunkPrefabs);
    f("toLeftChunkPrefabs", toLeftChunkPrefabs);
    f("toRightChunkPrefabs", toRightChunkPrefabs);
    f("fromRightChunkPrefabs", fromRightChunkPrefabs);
    f("fromLeftChunkPrefabs", fromLeftChunkPrefabs);
    f("horizontalChunkPrefabs", horizontalChunkPrefabs);
    f("noiseOffset", noiseOffset);
}

void EnvironmentChunkBuilder::Awake() {
    // The offset is drawn once per component, since a new one in mid-path would shift the noise
    // between neighbouring chunks.
    if (noiseDrawn) return;
    noiseDrawn = true;
    // Two separate statements fix the order of the draws, x before y.
    float x = eng::Random::value();
    float y = eng::Random::value();
    noiseOffset = {x, y};
}

// The dimension is rounded before it is scaled, so sides are whole multiples of the unit: 1 x 6
// with a unit of 6 gives a short side of 6 and a long side of 36.
int EnvironmentChunkBuilder::ShortSide() const {
    return static_cast<int>(std::lround(chunkDimension.x)) * chunkUnitSize;
}

int EnvironmentChunkBuilder::LongSide() const {
    return static_cast<int>(std::lround(chunkDimension.y)) * chunkUnitSize;
}

EnvironmentChunkBuilder::TurnType EnvironmentChunkBuilder::GetTurnType(Cell previous, Cell next) {
    if (previous == Cell::Up()) {
        if (next == Cell::Right()) return TurnType::VerToRight;
        if (next == Cell::Left()) return TurnType::VerToLeft;
        return TurnType::VerToVer;
    }
    if (previous == Cell::Right()) return next == Cell::Up() ? TurnType::RightToVer : TurnType::RightToRight;
    if (previous == Cell::Left()) return next == Cell::Up() ? TurnType::LeftToVer : TurnType::LeftToLeft;
    // Reached only when the previous forward is Down or not a unit direction. ForwardCandidates
    // never offers Down, so a path grown by Build does not come here.
    return TurnType::VerToVer;
}

bool EnvironmentChunkBuilder::IsStraight(TurnType type) {
    return type == TurnType::VerToVer || type == TurnType::LeftToLeft || type == TurnType::RightToRight;
}

std::vector<Cell> EnvironmentChunkBuilder::ForwardCandidates(Cell previousForward) {
    std::vector<Cell> candidates{Cell::Up(), Cell::Right(), Cell::Left()};
    // Going up removes nothing, as Down is not in the list, and leaves three choices. Going left
    // or right removes the opposite side and leaves two.
    std::erase(candidates, -previousForward);
    return candidates;
}

// The new chunk always touches the previous one and lines up with its outer edge at a turn. With w
// 6, l 36 and a previous chunk at (0, 0) sized 6 x 36, a left turn gives a 36 x 6 chunk at (6 -
// 36, 36) = (-30, 36), so both end at x = 6. Turning up from there gives a 6 x 36 chunk at (-30 -
// 6, 36) = (-36, 36).
EnvironmentChunkBuilder::Placement EnvironmentChunkBuilder::PlaceChunk(TurnType type, Cell p, Cell s, int w, int l) {
    Cell vertical{w, l};
    Cell horizontal{l, w};
    switch (type) {
        case TurnType::VerToLeft: return {horizontal, {p.x + s.x - horizontal.x, p.y + s.y}};
        case TurnType::VerToRight: return {horizontal, {p.x, p.y + s.y}};
        case TurnType::LeftToVer: return {vertical, {p.x - vertical.x, p.y}};
        case TurnType::RightToVer: return {vertical, {p.x + s.x, p.y}};
        case TurnType::LeftToLeft: return {horizontal, {p.x - horizontal.x, p.y}};
        case TurnType::RightToRight: return {horizontal, {p.x + s.x, p.y}};
        case TurnType::VerToVer: break;
    }
    return {vertical, {p.x, p.y + s.y}};
}

std::unique_ptr<EnvironmentChunk> EnvironmentChunkBuilder::Build(const EnvironmentChunk* previous) {
    int w = ShortSide();
    int l = LongSide();
    Cell forward = Cell::Up();
    TurnType turnType = TurnType::VerToVer;
    Placement placement{{w, l}, Cell::Zero()};
    if (previous) {
        auto candidates = ForwardCandidates(previous->ForwardVector());
        forward = candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
        turnType = GetTurnType(previous->ForwardVector(), forward);
        placement = PlaceChunk(turnType, previous->IndexOffset(), previous->Size(), w, l);
    }
    auto chunk = std::make_unique<EnvironmentChunk>(forward, placement.size, placement.offset, unitConverter.get());
    // Only a turn passes the previous chunk on. In a straight run the two middle lanes already
    // line up.
    FillWalkableMap(*chunk, previous && !IsStraight(turnType) ? previous : nullptr);
    AttachVisual(*chunk, turnType);
    return chunk;
}

void EnvironmentChunkBuilder::FillWalkableMap(EnvironmentChunk& chunk, const EnvironmentChunk* turnFrom) const {
    Cell size = chunk.Size();
    Cell offset = chunk.IndexOffset();
    Cell r = chunk.RightVector();
    // Half the width across the path, signed like the right vector: 3 for a chunk 6 wide going up,
    // -3 for one going right, whose right vector is (0, -1). The distance d below carries the same
    // sign, and the outer absolute value removes it from the result.
    float h = (size.x * r.x + size.y * r.y) / 2.0f;
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) {
            int X = offset.x + i;
            int Y = offset.y + j;
            if (turnFrom) {
                Cell pp = turnFrom->IndexOffset();
                Cell ps = turnFrom->Size();
                Cell pr = turnFrom->RightVector();
                float across = static_cast<float>((X - pp.x) * pr.x + (Y - pp.y) * pr.y);
                float middle = (pr.x * ps.x + pr.y * ps.y) / 2.0f;
                // Skipped cells keep the walkable value they were constructed with. After a chunk
                // going up from x = 0 with width 6, the middle is 3, so columns 2 to 4 stay open
                // through the whole turn chunk.
                if (std::fabs(across - middle) <= 1.0f) continue;  // the previous lane stays open
            }
            // Sampled at board coordinates, not local ones, so the pattern runs on from one chunk
            // to the next.
            float n = eng::Mathf::PerlinNoise(noiseOffset.x + X / obstacleNoiseScale,
                                              noiseOffset.y + Y / obstacleNoiseScale);
            float d = static_cast<float>(i * r.x + j * r.y);
            // The noise is weighted by the distance from the middle, 0 there and 1 at d = 0. With
            // h = 3, noise 0.6 and threshold 0.5, d = 0 gives 0.6 and is blocked, d = 1 gives 0.4
            // and is open, and d = 3 gives 0 and is open for any positive threshold.
            float shaped = h != 0 ? std::fabs((std::fabs(d - h) / h) * n) : 0.0f;
            chunk.SetWalkableLocal(i, j, shaped < obstacleThreshold);
        }
    }
}

const std::vector<eng::Ref<EnvironmentChunkVisualController>>& EnvironmentChunkBuilder::PrefabsOf(
    TurnType turnType) const {
    switch (turnType) {
        case TurnType::VerToLeft: return toLeftChunkPrefabs;
        case TurnType::VerToRight: return toRightChunkPrefabs;
        // The lists are named by the side the path enters from: a path heading left comes into the
        // new vertical chunk through its right side.
        case TurnType::LeftToVer: return fromRightChunkPrefabs;
        case TurnType::RightToVer: return fromLeftChunkPrefabs;
        case TurnType::LeftToLeft:
        case TurnType::RightToRight: return horizontalChunkPrefabs;
        case TurnType::VerToVer: break;
    }
    return verticalChunkPrefabs;
}

EnvironmentChunkVisualController* EnvironmentChunkBuilder::GetRandomChunkVisualizer(TurnType turnType) const {
    const auto& list = PrefabsOf(turnType);
    // An empty list must return before the draw, as there is no index to pick; AttachVisual then
    // leaves the chunk without a scene object.
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))].get();
}

void EnvironmentChunkBuilder::AttachVisual(EnvironmentChunk& chunk, TurnType turnType) {
    EnvironmentChunkVisualController* visualTemplate = GetRandomChunkVisualizer(turnType);
    if (!visualTemplate) return;  // a board without looks (tools, tests)
    EnvironmentChunkVisualController* visual = eng::Instantiate(*visualTemplate, container.get());
    if (!visual) return;
    visual->gameObject().SetActive(true);
    chunk.SetVisualContoller(visual);
}

}  // namespace Brooktail
