#pragma once
// Converts designer-set fields to and from JSON values. Vectors, colours and rects are arrays
// ([x, y, z], [r, g, b, a], [x, y, w, h]); a rotation is [x, y, z] in degrees or [x, y, z, w];
// an object reference is a path of names, an asset reference its path under the asset root.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldVisitor.h"

namespace eng {

class FieldJson {
public:
    // Finds the object (or a component on it) that a reference path names; nullptr when none.
    using Resolver = std::function<Object*(const std::string& path, const FieldInfo& field)>;
    // Writes a reference as JSON (a path, or null).
    using Namer = std::function<nlohmann::json(Object* target)>;

    // False with an error saying what was expected; the field keeps its value then.
    static bool Read(const FieldInfo& field, const nlohmann::json& value, const Resolver& resolve, std::string& error);
    static nlohmann::json Write(const FieldInfo& field, const Namer& name);
};

}  // namespace eng
