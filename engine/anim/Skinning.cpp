#include "engine/anim/Skinning.h"

#include <cmath>

namespace eng {

namespace {
// The upper three rows of a skin matrix, row by row: what moving a point needs.
struct Rows {
    float m[12];
};

Rows RowsOf(const Matrix4x4& b) {
    Rows r;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) r.m[row * 4 + col] = b(row, col);
    return r;
}
}  // namespace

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
    // The bones' rows, and last the identity for indices past the bones.
    std::vector<Rows> rows;
    rows.reserve(skin.size() + 1);
    for (const Matrix4x4& b : skin) rows.push_back(RowsOf(b));
    rows.push_back(RowsOf(Matrix4x4::identity()));
    const size_t none = skin.size();
    const auto bone = [&](int index) -> const float* {
        const size_t i = static_cast<size_t>(index);
        return rows[i < none ? i : none].m;
    };
    for (size_t v = 0; v < count; ++v) {
        float mixed[12];
        const float* m;
        if (v >= weights.size()) {
            m = bone(0);  // a vertex without weights: bone 0
        } else if (const BoneWeight& w = weights[v]; w.weight[0] >= 1.0f) {
            m = bone(w.boneIndex[0]);  // one bone alone, as most vertices are
        } else {
            for (float& x : mixed) x = 0;
            for (int k = 0; k < 4; ++k) {
                const float share = w.weight[k];
                if (share <= 0) continue;
                const float* b = bone(w.boneIndex[k]);
                for (int i = 0; i < 12; ++i) mixed[i] += share * b[i];
            }
            m = mixed;
        }
        const Vector3& p = positions[v];
        outPositions[v] = Vector3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                                  m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]);
        if (!withNormals) continue;
        // Bones keep their shape or scale evenly, so the mixed matrix itself turns the normal.
        const Vector3& n = normals[v];
        const Vector3 moved(m[0] * n.x + m[1] * n.y + m[2] * n.z, m[4] * n.x + m[5] * n.y + m[6] * n.z,
                            m[8] * n.x + m[9] * n.y + m[10] * n.z);
        const float length2 = moved.x * moved.x + moved.y * moved.y + moved.z * moved.z;
        outNormals[v] = length2 > 1e-16f ? moved * (1.0f / std::sqrt(length2)) : n;
    }
}

}  // namespace eng
