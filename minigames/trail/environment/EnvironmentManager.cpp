#include "minigames/trail/environment/EnvironmentManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "minigames/trail/environment/EnvironmentChunkBuilder.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"

namespace Brooktail {

void EnvironmentManager::VisitFields(eng::FieldVisitor& f) {
    f("chunkBuilder", chunkBuilder);
    f("unitConverter", unitConverter);
}

void EnvironmentManager::GenerateNextChunk() {
    if (!chunkBuilder) {
        eng::Log::Warning("EnvironmentManager: no chunk builder, the path cannot grow");
        return;
    }
    const EnvironmentChunk* last = generatedChunks.empty() ? nullptr : generatedChunks.back().get();
    AppendChunk(chunkBuilder->Build(last));
}

void EnvironmentManager::AppendChunk(std::unique_ptr<EnvironmentChunk> chunk) {
    if (!chunk) return;
    chunkIndex.Add(static_cast<int>(generatedChunks.size()), chunk->IndexOffset(), chunk->Size());
    generatedChunks.push_back(std::move(chunk));
}

int EnvironmentManager::GetChunkIndex(Cell position) const {
    // Candidates come in list order, so the first that holds the cell is the first in the list.
    for (int32_t k : chunkIndex.Candidates(position))
        if (generatedChunks[static_cast<size_t>(k)]->IsPositionInChunk(position)) return k;
    return -1;
}

const EnvironmentChunk* EnvironmentManager::ChunkAt(Cell position) const {
    int k = GetChunkIndex(position);
    return k < 0 ? nullptr : generatedChunks[static_cast<size_t>(k)].get();
}

bool EnvironmentManager::IsWalkableCeil(Cell position) const {
    const EnvironmentChunk* chunk = ChunkAt(position);
    // A cell outside every chunk counts as not walkable.
    return chunk && chunk->IsWalkableAt(position);
}

Cell EnvironmentManager::GetUpDir(Cell position) const {
    const EnvironmentChunk* chunk = ChunkAt(position);
    return chunk ? chunk->ForwardVector() : Cell::Up();
}

Cell EnvironmentManager::GetRightDir(Cell position) const {
    const EnvironmentChunk* chunk = ChunkAt(position);
    return chunk ? chunk->RightVector() : Cell::Right();
}

void EnvironmentManager::DisableChunks(int maxIndex) {
    // Clamped to the list size; a zero or negative limit disables nothing.
    int last = std::min(maxIndex, static_cast<int>(generatedChunks.size()));
    for (int k = 0; k < last; ++k) generatedChunks[static_cast<size_t>(k)]->DisableVisualizer();
}

void EnvironmentManager::Clear() {
    for (auto& chunk : generatedChunks) chunk->DisableVisualizer();
    generatedChunks.clear();
    chunkIndex.Clear();
}

void EnvironmentManager::KeepChunksAround(Cell position, int pregenerated) {
    // Grows until at least pregenerated chunks follow chunk k: with 5 chunks, k = 2 and 3 to
    // pregenerate, one more is built. Outside the path k is -1, which fills an empty list up to
    // pregenerated. The loop tests the builder itself, as GenerateNextChunk adds nothing without
    // one and the loop would not end.
    int k = GetChunkIndex(position);
    while (chunkBuilder && k >= static_cast<int>(generatedChunks.size()) - pregenerated) GenerateNextChunk();
    // The limit is exclusive, so the two chunks before the current one keep their visuals: k = 4
    // disables 0 and 1.
    DisableChunks(k - 2);
}

}  // namespace Brooktail
