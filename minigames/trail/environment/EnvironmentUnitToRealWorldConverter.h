#pragma once
// Board cells to world points and world vectors back to unit board directions.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "minigames/trail/environment/Cell.h"

namespace Brooktail {

class EnvironmentUnitToRealWorldConverter : public eng::Behaviour {
    PAW_COMPONENT(EnvironmentUnitToRealWorldConverter)

    static eng::Vector3 ConvertBoardToRealWorldPos(Cell cell) {
        return {static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.y)};
    }
    // The dominant axis wins; a tie and the zero vector go to the vertical axis (zero gives Down).
    static Cell NormalizeWorldVector(const eng::Vector3& v);
};

}  // namespace Brooktail
