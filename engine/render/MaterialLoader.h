#pragma once
// Reads a material asset (see Material.h for the format).
#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace eng {

class MaterialLoader {
public:
    // nullptr with the reason (file and field) in error.
    static std::shared_ptr<Material> Load(const std::string& fullPath, std::string& error);
};

}  // namespace eng
