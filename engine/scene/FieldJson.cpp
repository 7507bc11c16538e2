/*
 * Reads JSON values into fields described by FieldInfo and writes them back, choosing the
 * conversion by the field's kind. Lists and records call back into the same reader or writer for
 * each element or member, so nested data needs no code of its own. References go through the
 * caller's Resolver when read and its Namer when written, while assets are loaded by path through
 * Assets. A failed read returns false with a message, and each enclosing level puts its item
 * number or member name in front.
 */
#include "engine/scene/FieldJson.h"

#include <array>
#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/scene/Assets.h"

namespace eng {
namespace {

// The value must already be known to be an integer. Unsigned numbers are tested on their own
// because one above the int64_t range would turn negative in the signed read and could pass.
// 2147483647 fits, 2147483648 does not.
bool FitsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
    const int64_t v = value.get<int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX;
}

// Accepts from minCount to N numbers. Elements past the end of a shorter array keep what the
// caller put in them, which is how defaults for a missing last component work. A failure can leave
// out partly filled, so callers read into a scratch array and copy to the field only on success.
template <size_t N>
bool ReadFloats(const nlohmann::json& v, std::array<float, N>& out, size_t minCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > N) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

// A float as the shortest decimal that reads back to it (0.55f is written 0.55, not 0.550000011920929).
double Tidy(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // Starts as the plain widening of the float, which stays in place if the text cannot be
    // parsed.
    double out = value;
    std::from_chars(text, end, out);
    return out;
}

// The cast is unchecked, so T has to match the field's kind. Enum fields are accessed as int32_t
// and object references as RefBase.
template <class T>
T& As(const FieldInfo& f) {
    return *static_cast<T*>(f.ptr);
}

// Null clears the reference. A path that finds nothing, or an empty resolver, is an error and
// leaves the reference as it was.
bool ReadRef(const FieldInfo& field, const nlohmann::json& value, const FieldJson::Resolver& resolve,
             std::string& error) {
    auto& ref = As<RefBase>(field);
    if (value.is_null()) {
        ref.Reset();
        return true;
    }
    if (!value.is_string()) {
        error = "expected an object path";
        return false;
    }
    Object* target = resolve ? resolve(value.get<std::string>(), field) : nullptr;
    if (!target) {
        error = "no object of the right type at \"" + value.get<std::string>() + "\"";
        return false;
    }
    ref.SetObject(target);
    return true;
}

bool ReadAsset(const FieldInfo& field, const nlohmann::json& value, std::string& error) {
    if (value.is_null()) {
        field.setAsset(field.ptr, nullptr);
        return true;
    }
    if (!value.is_string()) {
        error = "expected an asset path";
        return false;
    }
    // Load gets the error pointer so that it can report the reason itself. The field is assigned
    // only after a successful load, so a failure keeps the old asset.
    auto asset = Assets::Load(field.assetType, value.get<std::string>(), &error);
    if (!asset) return false;
    field.setAsset(field.ptr, asset);
    return true;
}

bool ReadList(const FieldInfo& field, const nlohmann::json& value, const FieldJson::Resolver& resolve,
              std::string& error) {
    if (!value.is_array()) {
        error = "expected a list";
        return false;
    }
    // Sized before any element is read, because Element hands out pointers into the list's storage
    // and a later resize could move it. Items the list already had are kept and read over, and
    // surplus ones are dropped.
    field.list->Resize(field.ptr, value.size());
    bool ok = true;
    for (size_t i = 0; i < value.size(); ++i) {
        std::string itemError;
        if (!FieldJson::Read(field.list->Element(field.ptr, i), value[i], resolve, itemError)) {
            // A bad item does not stop the others from being read. With several bad items the
            // message is that of the last one, and nested levels chain their prefixes, as in "item
            // 2: speed: expected a number".
            error = "item " + std::to_string(i) + ": " + itemError;
            ok = false;
        }
    }
    return ok;
}

// Fields the object leaves out keep their defaults.
bool ReadRecord(const FieldInfo& field, const nlohmann::json& value, const FieldJson::Resolver& resolve,
                std::string& error) {
    if (!value.is_object()) {
        error = "expected an object of fields";
        return false;
    }
    bool ok = true;
    for (const FieldInfo& member : RecordFields(field)) {
        auto it = value.find(member.name);
        // Names in the JSON that match no member are not looked at, so they raise no error.
        if (it == value.end()) continue;
        std::string memberError;
        if (!FieldJson::Read(member, *it, resolve, memberError)) {
            error = std::string(member.name) + ": " + memberError;
            ok = false;
        }
    }
    return ok;
}

bool ReadField(const FieldInfo& field, const nlohmann::json& value, const FieldJson::Resolver& resolve,
               std::string& error) {
    // The final 1 is the alpha of a colour given as three numbers: [1, 0.5, 0] leaves f as 1, 0.5,
    // 0, 1, which is opaque.
    std::array<float, 4> f{0, 0, 0, 1};
    switch (field.kind) {
        case FieldKind::Bool:
            if (!value.is_boolean()) return error = "expected true or false", false;
            As<bool>(field) = value.get<bool>();
            return true;
        case FieldKind::Int:
        case FieldKind::Enum:
            // The JSON type is what counts here, so 3 is accepted but 3.0 is refused.
            if (!value.is_number_integer()) return error = "expected a whole number", false;
            if (!FitsInt32(value)) return error = "the number " + value.dump() + " is too large", false;
            As<int32_t>(field) = value.get<int32_t>();
            return true;
        case FieldKind::Float:
            if (!value.is_number()) return error = "expected a number", false;
            As<float>(field) = value.get<float>();
            return true;
        case FieldKind::Double:
            if (!value.is_number()) return error = "expected a number", false;
            As<double>(field) = value.get<double>();
            return true;
        case FieldKind::String:
            if (!value.is_string()) return error = "expected a text", false;
            As<std::string>(field) = value.get<std::string>();
            return true;
        case FieldKind::Vector2:
            // ReadFloats is called with 4 to match the scratch array, so it would let [1, 2, 3]
            // through. The separate size test is what refuses the extra numbers.
            if (!ReadFloats<4>(value, f, 2) || value.size() != 2) return error = "expected [x, y]", false;
            As<Vector2>(field) = {f[0], f[1]};
            return true;
        case FieldKind::Vector3:
            if (!ReadFloats<4>(value, f, 3) || value.size() != 3) return error = "expected [x, y, z]", false;
            As<Vector3>(field) = {f[0], f[1], f[2]};
            return true;
        case FieldKind::Vector4:
            if (!ReadFloats<4>(value, f, 4)) return error = "expected [x, y, z, w]", false;
            As<Vector4>(field) = {f[0], f[1], f[2], f[3]};
            return true;
        case FieldKind::Quaternion:
            if (!ReadFloats<4>(value, f, 3)) return error = "expected [x, y, z] degrees or [x, y, z, w]", false;
            // The array's length picks the meaning: three numbers are Euler angles in degrees,
            // four are the quaternion's own components, normalised because hand-written values are
            // rarely of exact unit length.
            As<Quaternion>(field) = value.size() == 3 ? Quaternion::Euler(f[0], f[1], f[2])
                                                      : Quaternion(f[0], f[1], f[2], f[3]).normalized();
            return true;
        case FieldKind::Color:
            if (!ReadFloats<4>(value, f, 3)) return error = "expected [r, g, b] or [r, g, b, a]", false;
            As<Color>(field) = {f[0], f[1], f[2], f[3]};
            return true;
        case FieldKind::Rect:
            if (!ReadFloats<4>(value, f, 4)) return error = "expected [x, y, width, height]", false;
            As<Rect>(field) = {f[0], f[1], f[2], f[3]};
            return true;
        case FieldKind::ObjectRef: return ReadRef(field, value, resolve, error);
        case FieldKind::Asset: return ReadAsset(field, value, error);
        case FieldKind::List: return ReadList(field, value, resolve, error);
        case FieldKind::Record: return ReadRecord(field, value, resolve, error);
    }
    // Reached only when kind holds a value outside the enum, and error is then left as it was.
    return false;
}

nlohmann::json WriteField(const FieldInfo& field, const FieldJson::Namer& name) {
    switch (field.kind) {
        case FieldKind::Bool: return As<bool>(field);
        case FieldKind::Int:
        case FieldKind::Enum: return As<int32_t>(field);
        // Floats go through Tidy because JSON numbers are stored as double, and a plain widening
        // would print the extra digits.
        case FieldKind::Float: return Tidy(As<float>(field));
        case FieldKind::Double: return As<double>(field);
        case FieldKind::String: return As<std::string>(field);
        case FieldKind::Vector2: {
            auto& v = As<Vector2>(field);
            // The JSON library turns a braced list of numbers into an array.
            return {Tidy(v.x), Tidy(v.y)};
        }
        case FieldKind::Vector3: {
            auto& v = As<Vector3>(field);
            return {Tidy(v.x), Tidy(v.y), Tidy(v.z)};
        }
        case FieldKind::Vector4: {
            auto& v = As<Vector4>(field);
            return {Tidy(v.x), Tidy(v.y), Tidy(v.z), Tidy(v.w)};
        }
        case FieldKind::Quaternion: {
            // Written in the three-number form, so a rotation that was read from four numbers
            // comes back as angles.
            Vector3 e = As<Quaternion>(field).eulerAngles();
            return {Tidy(e.x), Tidy(e.y), Tidy(e.z)};
        }
        case FieldKind::Color: {
            auto& c = As<Color>(field);
            return {Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)};
        }
        case FieldKind::Rect: {
            auto& r = As<Rect>(field);
            return {Tidy(r.x), Tidy(r.y), Tidy(r.width), Tidy(r.height)};
        }
        case FieldKind::ObjectRef: {
            Object* target = As<RefBase>(field).GetObject();
            // An empty reference, an empty namer and a target the namer has no path for all end up
            // as null, which ReadRef takes as a cleared reference.
            std::optional<std::string> path = target && name ? name(target) : std::nullopt;
            return path ? nlohmann::json(*path) : nlohmann::json(nullptr);
        }
        case FieldKind::Asset: {
            auto asset = field.getAsset(field.ptr);
            return asset ? nlohmann::json(asset->assetPath()) : nlohmann::json(nullptr);
        }
        case FieldKind::List: {
            nlohmann::json out = nlohmann::json::array();
            size_t n = field.list->Size(field.ptr);
            for (size_t i = 0; i < n; ++i) out.push_back(WriteField(field.list->Element(field.ptr, i), name));
            return out;
        }
        case FieldKind::Record: {
            nlohmann::json out = nlohmann::json::object();
            // Each member goes through the same writer, so records may hold lists and further
            // records. The default JSON object sorts its keys, so members appear by name and not
            // in visiting order.
            for (const FieldInfo& member : RecordFields(field)) out[member.name] = WriteField(member, name);
            return out;
        }
    }
    return nullptr;
}

}  // namespace

// The body lives in this .cpp, so callers can link only with the value types instantiated at the
// end. Another Value needs its own pair of instantiations there.
template <class Value>
bool FieldJson::Read(const FieldInfo& field, const Value& value, const Resolver& resolve, std::string& error) {
    return ReadField(field, value, resolve, error);
}

template <class Value>
Value FieldJson::Write(const FieldInfo& field, const Namer& name) {
    return WriteField(field, name);
}

// The one value type these are built for.
template bool FieldJson::Read(const FieldInfo&, const nlohmann::json&, const Resolver&, std::string&);
template nlohmann::json FieldJson::Write(const FieldInfo&, const Namer&);

}  // namespace eng
