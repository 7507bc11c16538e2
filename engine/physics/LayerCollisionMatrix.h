#pragma once
// Which pairs of the 32 layers collide. Every pair does unless the file or the game says not:
//   assets/config/physics.json: { "gravity": [0, -9.81, 0],
//                                 "ignoreLayerCollisions": [["PlayerAni", "Water"], ...] }
// Layers are named as in tags_layers.json or given by number.
#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

namespace eng {

class LayerCollisionMatrix {
public:
    LayerCollisionMatrix();
    void Ignore(int layer1, int layer2, bool ignore);
    bool Collides(int layer1, int layer2) const;
    // The layers that collide with the given one, as a bit set.
    uint32_t Row(int layer) const { return layer >= 0 && layer < 32 ? m_rows[static_cast<size_t>(layer)] : 0; }

    // Reads the file into this matrix and gravity; a missing file keeps the defaults, a bad
    // entry is logged with the file and the entry and skipped.
    void Load(const std::string& path, Vector3& gravity);

private:
    std::array<uint32_t, 32> m_rows{};
};

}  // namespace eng
