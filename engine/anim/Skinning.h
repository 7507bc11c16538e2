#pragma once
// Linear-blend skinning on the CPU: each vertex moved by up to four bone matrices, mixed by its
// weights. A skin matrix takes a point of the mesh as built to where its bone holds it now, both in
// the renderer's own space: rendererWorldToLocal * bone.localToWorld * bindPose.
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace eng {

class Skinning {
public:
    // The skin matrix of one bone.
    static Matrix4x4 SkinMatrix(const Matrix4x4& rendererWorldToLocal, const Matrix4x4& boneLocalToWorld,
                                const Matrix4x4& bindPose);
    // Writes the skinned positions and normals (normals renormalised; none when normals is empty).
    // Weights naming a bone past skin.size() count as the identity.
    static void Apply(const std::vector<BoneWeight>& weights, const std::vector<Matrix4x4>& skin,
                      const std::vector<Vector3>& positions, const std::vector<Vector3>& normals,
                      std::vector<Vector3>& outPositions, std::vector<Vector3>& outNormals);
};

}  // namespace eng
