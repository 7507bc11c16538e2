#pragma once
// Recast: from triangles to the bytes of one Detour tile (empty when nothing is walkable).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavGeometry.h"

namespace eng::navinternal {

// Polygon flags and areas of the meshes this module bakes.
constexpr unsigned short kWalkFlag = 1;
constexpr unsigned short kJumpFlag = 2;
constexpr unsigned char kGroundArea = 0;
constexpr unsigned char kJumpArea = 1;

std::vector<uint8_t> BuildTileData(const NavGeometry& geometry, const NavBakeSettings& settings, std::string* error);

}  // namespace eng::navinternal
