#pragma once
#include <cstdint>

namespace cat::scenepack {

// Which interior of the houses scene a village door leads to.
enum class HouseTypesEnum : int32_t { BigHouse = 0, MedHouse = 1, SmallHouse = 2 };

}  // namespace cat::scenepack
