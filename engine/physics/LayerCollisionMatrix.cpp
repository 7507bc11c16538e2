/*
 * Holds the layer pairs as 32 rows of 32 bits, where bit b of row a says that layers a and b
 * collide. Ignore writes a pair into both rows, so the lookups agree whichever layer comes first.
 * Load clears the pairs a settings file lists by way of Ignore and sets gravity through its
 * reference; pairs the file does not list keep their state.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/LayerMask.h"

namespace eng {
namespace {

// A layer by name or number; -1 when it is neither.
int LayerFrom(const nlohmann::json& value) {
    // A number written as 3.0 is not an integer to the parser and ends as -1, like one outside 0
    // to 31.
    if (value.is_number_integer()) {
        int layer = value.get<int>();
        return layer >= 0 && layer < 32 ? layer : -1;
    }
    if (value.is_string()) return LayerMask::NameToLayer(value.get<std::string>());
    return -1;
}

}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() { m_rows.fill(~0u); }

void LayerCollisionMatrix::Ignore(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return;
    auto set = [&](int row, int column) {
        // The bit is unsigned so that column 31 can be shifted. Ignore(4, 8, true) clears bit 8
        // (0x100) of row 4, then bit 4 (0x10) of row 8.
        uint32_t bit = 1u << column;
        auto& r = m_rows[static_cast<size_t>(row)];
        r = ignore ? r & ~bit : r | bit;
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool LayerCollisionMatrix::Collides(int layer1, int layer2) const {
    // Has to come before the shift, which is undefined for 32 or more; a layer out of range
    // collides with nothing.
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
    return (m_rows[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

void LayerCollisionMatrix::Load(const std::string& path, Vector3& gravity) {
    std::string error;
    auto json = Json::ParseFile<nlohmann::json>(path, error);
    if (!json) {
        Log::Warning("physics settings: " + error);
        return;
    }
    if (auto it = json->find("gravity"); it != json->end()) {
        if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() && (*it)[2].is_number())
            gravity = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        else
            Log::Warning("physics settings: " + path + ": \"gravity\" is not three numbers");
    }
    if (auto it = json->find("ignoreLayerCollisions"); it != json->end() && it->is_array()) {
        for (auto& pair : *it) {
            // A malformed pair gives -1 on both sides, so it is logged once and the loop goes on.
            int a = pair.is_array() && pair.size() == 2 ? LayerFrom(pair[0]) : -1;
            int b = pair.is_array() && pair.size() == 2 ? LayerFrom(pair[1]) : -1;
            if (a < 0 || b < 0) {
                Log::Warning("physics settings: " + path + ": bad layer pair " + pair.dump() +
                             " in \"ignoreLayerCollisions\"");
                continue;
            }
            Ignore(a, b, true);
        }
    }
}

}  // namespace eng
