#pragma once
// A 32-bit signed set of layers, as the known engine uses them (-277 is every layer but 2, 4 and 8).
#include <initializer_list>
#include <string>

namespace eng {

class LayerMask {
public:
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> layerNames);
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer) & 1u;
    }
};

}  // namespace eng
