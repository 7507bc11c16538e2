#pragma once
// One generated rectangle of the path: where it lies, which way the path runs through it and
// which of its cells can be stood on. Its scene object is attached once and discarded once.
#include <vector>

#include "engine/scene/Ref.h"
#include "minigames/trail/environment/Cell.h"
#include "minigames/trail/environment/EnvironmentChunkVisualController.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"

namespace Brooktail {

class EnvironmentChunk {
public:
    EnvironmentChunk(Cell forward, Cell size, Cell indexOffset, EnvironmentUnitToRealWorldConverter* unitConverter);

    Cell Size() const { return size; }
    Cell IndexOffset() const { return indexOffset; }
    Cell ForwardVector() const { return forward; }
    Cell RightVector() const { return right; }
    bool Disabled() const { return disabled; }

    bool IsPositionInChunk(Cell position) const;
    // The caller guarantees the position lies inside the chunk.
    bool IsWalkableAt(Cell position) const { return WalkableLocal(position.x - indexOffset.x, position.y - indexOffset.y); }
    bool WalkableLocal(int i, int j) const { return walkableMap[Index(i, j)] != 0; }
    void SetWalkableLocal(int i, int j, bool walkable) { walkableMap[Index(i, j)] = walkable ? 1 : 0; }
    // Column-major copy of the map, indexed [i][j] as local (x, y).
    std::vector<std::vector<bool>> WalkableMap() const;

    void SetVisualContoller(EnvironmentChunkVisualController* visualizer);
    EnvironmentChunkVisualController* VisualizerObject() const;
    void DisableVisualizer();

    // A quarter turn clockwise: Up -> Right, Left -> Up, Right -> Down.
    static Cell RightOf(Cell forward) { return {forward.y, -forward.x}; }

private:
    int Index(int i, int j) const { return i * size.y + j; }

    Cell size;
    Cell indexOffset;
    Cell forward;
    Cell right;
    std::vector<unsigned char> walkableMap;
    eng::Ref<EnvironmentChunkVisualController> visualizer;
    eng::Ref<EnvironmentUnitToRealWorldConverter> unitConverter;  // held weakly: the chunk outlives the call that made it
    bool disabled = false;
};

}  // namespace Brooktail
