/*
 * Holds the walkable cells of one rectangle of the board and links them to a scene object. Cells
 * are addressed either by board position or by local indices, the difference being the index
 * offset. The map has to be filled before the visual is attached, because attaching copies it once
 * to place the obstacles.
 */
#include "minigames/trail/environment/EnvironmentChunk.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/environment/EnvironmentChunkVisualController.h"

namespace Brooktail {

// Every cell starts walkable, so a builder needs to write only the cells it decides on. A size
// that is not positive on both axes gives an empty map.
EnvironmentChunk::EnvironmentChunk(Cell forward_, Cell size_, Cell indexOffset_,
                                   EnvironmentUnitToRealWorldConverter* unitConverter_)
    : size(size_), indexOffset(indexOffset_), forward(forward_), right(RightOf(forward_)),
      walkableMap(static_cast<size_t>(size_.x > 0 && size_.y > 0 ? size_.x * size_.y : 0), 1),
      unitConverter(unitConverter_) {}

// The far edges are exclusive: offset 36 with size 6 covers 36 to 41, so adjoining chunks share no
// cell.
bool EnvironmentChunk::IsPositionInChunk(Cell p) const {
    return p.x >= indexOffset.x && p.y >= indexOffset.y && p.x < indexOffset.x + size.x &&
           p.y < indexOffset.y + size.y;
}

std::vector<std::vector<bool>> EnvironmentChunk::WalkableMap() const {
    std::vector<std::vector<bool>> map(static_cast<size_t>(size.x), std::vector<bool>(static_cast<size_t>(size.y)));
    for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j) map[i][j] = WalkableLocal(i, j);
    return map;
}

void EnvironmentChunk::SetVisualContoller(EnvironmentChunkVisualController* visual) {
    visualizer = visual;
    if (!visual) return;
    visual->unitConverter = unitConverter;
    visual->transform().localPosition({static_cast<float>(indexOffset.x), 0.0f, static_cast<float>(indexOffset.y)});
    visual->UpdateObstacles(WalkableMap(), indexOffset);
}

EnvironmentChunkVisualController* EnvironmentChunk::VisualizerObject() const { return visualizer.get(); }

void EnvironmentChunk::DisableVisualizer() {
    // Makes repeated calls harmless; callers disable the same early chunks again and again.
    if (disabled) return;
    disabled = true;
    if (visualizer) {
        visualizer->gameObject().SetActive(false);  // gone from view now, freed at the end of the frame
        eng::Object::Destroy(&visualizer->gameObject());
    }
    visualizer = nullptr;
}

}  // namespace Brooktail
