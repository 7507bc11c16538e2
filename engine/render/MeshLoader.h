#pragma once
// Mesh assets ("meshes/Blob.json"): a built-in shape, or a mesh given whole
//   {"vertices": [x, y, z, ...], "triangles": [0, 1, 2, ...], "normals": [...]}   (normals optional)
// and blend shapes made from it.
//   {"primitive": "Sphere", "sides": 6,
//    "blendShapes": [
//      {"name": "Squash", "scale": [1.3, 0.6, 1.3]},
//      {"name": "Sleep", "scale": [1, 0.2, 1], "offset": [0, -0.05, 0],
//       "region": {"center": [0, 0.3, 0.4], "radius": 0.25}},
//      {"name": "Puff", "inflate": 0.1}]}
// A shape moves each vertex v (normal n) to v * scale + offset + n * inflate; with a region, the
// move fades smoothly from full at its centre to nothing at its radius. Normals follow the shape.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace eng {

class MeshLoader {
public:
    // nullptr with error naming the file and field.
    static std::shared_ptr<Mesh> Load(const std::string& file, std::string& error);
};

}  // namespace eng
