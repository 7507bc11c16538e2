#include "engine/anim/Skinning.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace eng {

Matrix4x4 Skinning::SkinMatrix(const Matrix4x4& rendererWorldToLocal, const Matrix4x4& boneLocalToWorld,
                               const Matrix4x4& bindPose) {
    return rendererWorldToLocal * boneLocalToWorld * bindPose;
}

void Skinning::Apply(const std::vector<BoneWeight>& weights, const std::vector<Matrix4x4>& skin,
                     const std::vector<Vector3>& positions, const std::vector<Vector3>& normals,
                     std::vector<Vector3>& outPositions, std::vector<Vector3>& outNormals) {
    const size_t count = positions.size();
    const bool withNormals = normals.size() == count;
    outPositions.resize(count);
    outNormals.resize(withNormals ? count : 0);
    const Matrix4x4 identity = Matrix4x4::identity();
    const BoneWeight whole{{0, 0, 0, 0}, {1, 0, 0, 0}};  // a vertex without weights: bone 0
    for (size_t v = 0; v < count; ++v) {
        // The weighted sum of the bones' matrices (the upper three rows; the last is 0 0 0 1).
        float m[12];
        const BoneWeight& w = v < weights.size() ? weights[v] : whole;
        const auto boneMatrix = [&](int k) -> const Matrix4x4& {
            const size_t bone = static_cast<size_t>(w.boneIndex[k]);
            return bone < skin.size() ? skin[bone] : identity;
        };
        if (w.weight[0] >= 1.0f) {  // one bone alone, as most vertices are
            const Matrix4x4& b = boneMatrix(0);
            for (int col = 0; col < 4; ++col)
                for (int row = 0; row < 3; ++row) m[col * 3 + row] = b[col * 4 + row];
        } else {
            std::fill(std::begin(m), std::end(m), 0.0f);
            for (int k = 0; k < 4; ++k) {
                const float share = w.weight[k];
                if (share <= 0) continue;
                const Matrix4x4& b = boneMatrix(k);
                for (int col = 0; col < 4; ++col)
                    for (int row = 0; row < 3; ++row) m[col * 3 + row] += share * b[col * 4 + row];
            }
        }
        const Vector3& p = positions[v];
        outPositions[v] = Vector3(m[0] * p.x + m[3] * p.y + m[6] * p.z + m[9], m[1] * p.x + m[4] * p.y + m[7] * p.z + m[10],
                                  m[2] * p.x + m[5] * p.y + m[8] * p.z + m[11]);
        if (!withNormals) continue;
        const Vector3& n = normals[v];
        // Bones keep their shape or scale evenly, so the blended matrix itself turns the normal.
        Vector3 moved(m[0] * n.x + m[3] * n.y + m[6] * n.z, m[1] * n.x + m[4] * n.y + m[7] * n.z,
                      m[2] * n.x + m[5] * n.y + m[8] * n.z);
        const float length = std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z);
        outNormals[v] = length > 1e-8f ? moved * (1.0f / length) : n;
    }
}

}  // namespace eng
