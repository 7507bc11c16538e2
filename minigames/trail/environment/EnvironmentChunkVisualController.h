#pragma once
// A chunk's scene object. It covers every non-walkable cell with exactly one decoration:
// 2 x 2 trees first, then fences and hay stacks on the outer columns, bushes for the rest.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/environment/Cell.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"

namespace Brooktail {


class EnvironmentChunkVisualController : public eng::Behaviour {
    PAW_COMPONENT(EnvironmentChunkVisualController)

    enum class DecorationKind { Tree, Fence, HayStack, Bush };
    struct Decoration {
        DecorationKind kind;
        int i;
        int j;
    };
    using Grid = std::vector<std::vector<bool>>;

    eng::Ref<EnvironmentUnitToRealWorldConverter> unitConverter;
    eng::Ref<eng::Transform> container;
    std::vector<eng::Ref<eng::GameObject>> trees;
    std::vector<eng::Ref<eng::GameObject>> fences;
    std::vector<eng::Ref<eng::GameObject>> hayStacks;
    std::vector<eng::Ref<eng::GameObject>> bushes;

    void VisitFields(eng::FieldVisitor& f) override;

    void UpdateObstacles(const Grid& walkableMap, Cell offset);

    // Which decoration goes on which anchor cell (draws the fence and hay-stack chances).
    static std::vector<Decoration> PlanDecorations(const Grid& walkableMap);
    static bool IsPositionInRange(const Grid& grid, int i, int j);
    // Every cell inside the grid and still free (false) in it.
    static bool CanContains(const Grid& grid, std::initializer_list<Cell> cells);

private:
    const std::vector<eng::Ref<eng::GameObject>>& TemplatesOf(DecorationKind kind) const;
};

}  // namespace Brooktail
