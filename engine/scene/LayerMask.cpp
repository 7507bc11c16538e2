/*
 * Forwards layer name and number lookups to TagManager and combines named layers into one bit
 * mask.
 */
#include "engine/scene/LayerMask.h"

#include "engine/scene/TagManager.h"

namespace eng {

int LayerMask::NameToLayer(const std::string& name) { return TagManager::NameToLayer(name); }
std::string LayerMask::LayerToName(int layer) { return TagManager::LayerToName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string> layerNames) {
    // Unsigned, so that layer 31 can set the top bit; layers 0 and 3 together give 9.
    unsigned mask = 0;
    for (const auto& name : layerNames)
        if (int layer = TagManager::NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

}  // namespace eng
