#pragma once
#include <cstdint>

namespace eng {

// How a push given to a Rigidbody is read. Force and Acceleration act over the next fixed step
// (Force divides by the mass); Impulse and VelocityChange change the velocity at once at the
// next step (Impulse divides by the mass).
enum class ForceMode : int32_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace eng
