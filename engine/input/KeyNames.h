#pragma once
// KeyCode names as scripts write them: "A".."Z", "Alpha0".."Alpha9", "F1".."F12", "Space",
// "Return", "Escape", "Backspace", "Tab", "Delete", arrows ("UpArrow"...), shifts, controls, alts.
#include <optional>
#include <string>

#include "engine/input/KeyCode.h"

namespace eng {

class KeyNames {
public:
    static std::optional<KeyCode> FromName(const std::string& name);
    // Empty for a code without a name.
    static std::string Name(KeyCode key);
};

}  // namespace eng
