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
// A skinned mesh adds its bones (paths from an ancestor of the renderer's object, and the inverse
// of each bone's matrix in mesh space at bind time, 16 numbers column by column) and four bone
// indices and weights per vertex:
//   "bones": [{"path": "Model/Tail", "bindPose": [1, 0, 0, 0, ...]}],
//   "boneIndices": [0, 1, 0, 0, ...], "boneWeights": [0.7, 0.3, 0, 0, ...]
// A shape moves each vertex v (normal n) to v * scale + offset + n * inflate; with a region, the
// move fades smoothly from full at its centre to nothing at its radius. A shape may instead list
// its moves: {"name": "Blink", "indices": [12, 13], "deltas": [0, 0.01, 0, 0, 0.02, 0]}.
// Normals follow the shape.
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
