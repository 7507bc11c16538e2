#pragma once
#include <cstdint>

namespace eng {

// Whether a query reports trigger colliders: UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace eng
