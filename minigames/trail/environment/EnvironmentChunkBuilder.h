#pragma once
// Builds the path chunk by chunk: a random direction (never back), placed against the previous
// chunk, a walkable map from 2D noise that keeps the middle lane open, and a decorated visual.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/environment/Cell.h"
#include "minigames/trail/environment/EnvironmentChunkVisualController.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"
#include "minigames/trail/environment/EnvironmentChunk.h"

namespace Brooktail {


class EnvironmentChunkBuilder : public eng::Behaviour {
    PAW_COMPONENT(EnvironmentChunkBuilder)

    enum class TurnType : int32_t {
        VerToVer = 0,
        VerToLeft = 1,
        VerToRight = 2,
        LeftToVer = 3,
        RightToVer = 4,
        LeftToLeft = 5,
        RightToRight = 6,
    };

    struct Placement {
        Cell size;
        Cell offset;
    };

    int32_t chunkUnitSize = 6;
    eng::Vector2 chunkDimension{1, 6};
    float obstacleThreshold = 0.5f;
    float obstacleNoiseScale = 100;
    eng::Ref<EnvironmentUnitToRealWorldConverter> unitConverter;
    eng::Ref<eng::Transform> container;
    std::vector<eng::Ref<EnvironmentChunkVisualController>> verticalChunkPrefabs;
    std::vector<eng::Ref<EnvironmentChunkVisualController>> toLeftChunkPrefabs;
    std::vector<eng::Ref<EnvironmentChunkVisualController>> toRightChunkPrefabs;
    std::vector<eng::Ref<EnvironmentChunkVisualController>> fromRightChunkPrefabs;
    std::vector<eng::Ref<EnvironmentChunkVisualController>> fromLeftChunkPrefabs;
    std::vector<eng::Ref<EnvironmentChunkVisualController>> horizontalChunkPrefabs;
    eng::Vector2 noiseOffset;

    void VisitFields(eng::FieldVisitor& f) override;

    // The next chunk after `previousChunk`, or the first one when there is none.
    std::unique_ptr<EnvironmentChunk> Build(const EnvironmentChunk* previousChunk);

    static TurnType GetTurnType(Cell previousForward, Cell newChunkForward);
    // Where a chunk of the turn type goes against the previous one (short side w, long side l).
    static Placement PlaceChunk(TurnType type, Cell previousOffset, Cell previousSize, int w, int l);
    // Up, Right, Left without the reverse of the previous forward.
    static std::vector<Cell> ForwardCandidates(Cell previousForward);
    static bool IsStraight(TurnType type);

    EnvironmentChunkVisualController* GetRandomChunkVisualizer(TurnType turnType) const;
    // Noise-shaped map: the middle lane stays open, a turn chunk keeps the previous lane open.
    void FillWalkableMap(EnvironmentChunk& chunk, const EnvironmentChunk* previous) const;

    int ShortSide() const;
    int LongSide() const;

protected:
    void Awake() override;

private:
    const std::vector<eng::Ref<EnvironmentChunkVisualController>>& PrefabsOf(TurnType turnType) const;
    void AttachVisual(EnvironmentChunk& chunk, TurnType turnType);
    bool noiseDrawn = false;
};

}  // namespace Brooktail
