/*
 * Reduces a world vector to one of the four board directions; for example x = 3, z = -5 gives
 * Down.
 */
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"

#include <cmath>

namespace Brooktail {

Cell EnvironmentUnitToRealWorldConverter::NormalizeWorldVector(const eng::Vector3& v) {
    float a = v.x;
    float b = v.z;
    if (std::fabs(a) > std::fabs(b)) return a > 0 ? Cell::Right() : Cell::Left();
    return b > 0 ? Cell::Up() : Cell::Down();
}

}  // namespace Brooktail
