#pragma once
// The generated path: every chunk in generation order (index 0 the oldest) and the questions
// the leader and the flock ask about cells. The list only grows during a game (chunks left
// behind keep their maps), so the cell questions go through a spatial index of it and cost the
// same early and late in a long game.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "minigames/trail/environment/Cell.h"
#include "minigames/trail/environment/ChunkIndex.h"
#include "minigames/trail/environment/EnvironmentChunkBuilder.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"
#include "minigames/trail/environment/EnvironmentChunk.h"

namespace Brooktail {


class EnvironmentManager : public eng::Behaviour {
    PAW_COMPONENT(EnvironmentManager)

    eng::Ref<EnvironmentChunkBuilder> chunkBuilder;
    eng::Ref<EnvironmentUnitToRealWorldConverter> unitConverter;

    void VisitFields(eng::FieldVisitor& f) override;

    const std::vector<std::unique_ptr<EnvironmentChunk>>& GeneratedChunks() const { return generatedChunks; }
    EnvironmentUnitToRealWorldConverter* UnitConverter() const { return unitConverter.get(); }

    void GenerateNextChunk();
    // A chunk made elsewhere (tools and tests lay out boards by hand).
    void AppendChunk(std::unique_ptr<EnvironmentChunk> chunk);
    // Chunks never overlap, so the first match in list order is the only one.
    int GetChunkIndex(Cell position) const;
    bool IsWalkableCeil(Cell position) const;
    Cell GetUpDir(Cell position) const;
    Cell GetRightDir(Cell position) const;
    // Discards the visuals of chunks 0 .. maxIndex - 1; their maps stay.
    void DisableChunks(int maxIndex);
    void Clear();
    // Keeps `pregenerated` chunks ready ahead of the position's chunk and drops far visuals.
    void KeepChunksAround(Cell position, int pregenerated);

private:
    const EnvironmentChunk* ChunkAt(Cell position) const;
    std::vector<std::unique_ptr<EnvironmentChunk>> generatedChunks;
    ChunkIndex chunkIndex;
};

}  // namespace Brooktail
