#pragma once
// Converts designer-set fields to and from JSON values. Vectors, colours and rects are arrays
// ([x, y, z], [r, g, b, a], [x, y, w, h]); a rotation is [x, y, z] in degrees or [x, y, z, w];
// an object reference is a path of names, an asset reference its path under the asset root.
//
// Value is the JSON library's value type, named by the engine .cpp files that read and write
// scene files (see Json.h); it stays out of this header.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/FieldVisitor.h"

namespace eng {

class FieldJson {
public:
    // Finds the object (or a component on it) that a reference path names; nullptr when none.
    using Resolver = std::function<Object*(const std::string& path, const FieldInfo& field)>;
    // How a reference is written: a path, or nothing (written as null).
    using Namer = std::function<std::optional<std::string>(Object* target)>;

    // False with an error saying what was expected; the field keeps its value then.
    template <class Value>
    static bool Read(const FieldInfo& field, const Value& value, const Resolver& resolve, std::string& error);
    template <class Value>
    static Value Write(const FieldInfo& field, const Namer& name);
};

}  // namespace eng
