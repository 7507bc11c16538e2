#include "engine/input/InputScript.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"
#include "engine/io/InputFile.h"
#include "engine/io/Json.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyNames.h"

namespace eng {
namespace {

using nlohmann::json;
using Type = InputEventType;

// One row ties a script name to an event type and the pressed flag it implies. Reading looks up by
// name, writing by type.
struct TypeName {
    const char* name;
    Type type;
    bool pressed;
};

// "tap" is a pointerDown at its frame and a pointerUp one frame later.
constexpr TypeName kTypes[] = {
    {"keyDown", Type::KeyDown, true},          {"keyUp", Type::KeyUp, false},
    {"mouseMove", Type::MouseMove, false},     {"mouseDown", Type::MouseDown, true},
    {"mouseUp", Type::MouseUp, false},         {"scroll", Type::Scroll, false},
    {"pointerDown", Type::TouchDown, true},    {"pointerMove", Type::TouchMove, true},
    {"pointerUp", Type::TouchUp, false},       {"pointerCancel", Type::TouchCancel, false},
    {"stick", Type::GamepadStick, false},      {"buttonDown", Type::GamepadButton, true},
    {"buttonUp", Type::GamepadButton, false},
};

// GamepadButton has two rows, so pressed must pick between buttonDown and buttonUp; other types
// have one row and match by type alone. Stick and Button have no row and give null.
const char* NameOf(const InputEvent& e) {
    for (const TypeName& t : kTypes)
        if (t.type == e.type && (t.type != Type::GamepadButton || t.pressed == e.pressed)) return t.name;
    return nullptr;
}

class EventReader {
public:
    EventReader(const json& item, std::string where) : m_item(item), m_where(std::move(where)) {}

    std::optional<int> Int(const char* field, std::optional<int> fallback, std::string& error) const {
        if (!m_item.contains(field)) {
            if (!fallback) error = m_where + ": \"" + field + "\" is missing";
            return fallback;
        }
        const json& v = m_item[field];
        if (!v.is_number_integer()) {
            error = m_where + ": \"" + field + "\" must be a whole number";
            return std::nullopt;
        }
        // Read wide, so that a number past the int range is refused instead of wrapping.
        if (v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)
                                   : v.get<int64_t>() < INT_MIN || v.get<int64_t>() > INT_MAX) {
            error = m_where + ": \"" + field + "\" is out of range";
            return std::nullopt;
        }
        return static_cast<int>(v.get<int64_t>());
    }
    std::optional<float> Number(const char* field, std::string& error) const {
        if (!m_item.contains(field) || !m_item[field].is_number()) {
            error = m_where + ": \"" + field + "\" must be a number";
            return std::nullopt;
        }
        double d = m_item[field].get<double>();
        if (!std::isfinite(d)) {
            error = m_where + ": \"" + field + "\" must be finite";
            return std::nullopt;
        }
        if (std::fabs(d) > InputScript::kMaxCoordinate) {
            error = m_where + ": \"" + field + "\" lies in -" + std::to_string(InputScript::kMaxCoordinate) + ".." +
                    std::to_string(InputScript::kMaxCoordinate);
            return std::nullopt;
        }
        return static_cast<float>(d);
    }
    std::optional<Vector2> Pair(std::string& error) const {
        auto x = Number("x", error);
        if (!x) return std::nullopt;
        auto y = Number("y", error);
        if (!y) return std::nullopt;
        return Vector2(*x, *y);
    }
    const std::string& where() const { return m_where; }
    const json& item() const { return m_item; }

private:
    // Held by reference: the parsed document must outlive the reader. Parse builds a reader per
    // item while root is still alive.
    const json& m_item;
    std::string m_where;
};

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Reads one event (a tap gives two) into the script; false with error naming the event.
bool ReadEvent(const EventReader& r, InputScript& script, std::string& error) {
    auto frame = r.Int("frame", std::nullopt, error);
    if (!frame) return false;
    if (*frame < 1) {
        error = r.where() + ": \"frame\" counts from 1";
        return false;
    }
    if (*frame > InputScript::kMaxFrame) {
        error = r.where() + ": \"frame\" is at most " + std::to_string(InputScript::kMaxFrame) +
                " (a day at 60 frames a second)";
        return false;
    }
    if (!r.item().contains("type") || !r.item()["type"].is_string()) {
        error = r.where() + ": \"type\" is missing";
        return false;
    }
    const std::string typeName = r.item()["type"].get<std::string>();
    if (typeName == "text") {
        if (!r.item().contains("text") || !r.item()["text"].is_string() || r.item()["text"].get<std::string>().empty()) {
            error = r.where() + ": \"text\" must be the characters typed";
            return false;
        }
        script.AddText(*frame, r.item()["text"].get<std::string>());
        return true;
    }
    const bool tap = typeName == "tap";
    const TypeName* type = nullptr;
    for (const TypeName& t : kTypes)
        if (typeName == t.name || (tap && std::string(t.name) == "pointerDown")) type = &t;
    if (!type) {
        error = r.where() + ": unknown type \"" + typeName + "\"";
        return false;
    }
    InputEvent e{type->type, 0, {}, type->pressed};
    std::string target;

    switch (type->type) {
        case Type::KeyDown:
        case Type::KeyUp: {
            if (!r.item().contains("key") || !r.item()["key"].is_string()) {
                error = r.where() + ": \"key\" is missing";
                return false;
            }
            auto key = KeyNames::FromName(r.item()["key"].get<std::string>());
            if (!key) {
                error = r.where() + ": unknown key \"" + r.item()["key"].get<std::string>() + "\"";
                return false;
            }
            e.code = static_cast<int>(*key);
            break;
        }
        case Type::MouseMove:
        case Type::MouseDown:
        case Type::MouseUp: {
            auto button = r.Int("button", 0, error);
            if (!button) return false;
            if (!InRange(*button, 0, 2)) {
                error = r.where() + ": mouse \"button\" is 0, 1 or 2";
                return false;
            }
            e.code = *button;
            break;
        }
        case Type::TouchDown:
        case Type::TouchMove:
        case Type::TouchUp:
        case Type::TouchCancel: {
            auto finger = r.Int("finger", 0, error);
            if (!finger) return false;
            if (!InRange(*finger, 0, 9)) {
                error = r.where() + ": \"finger\" is 0 to 9";
                return false;
            }
            e.code = *finger;
            break;
        }
        case Type::GamepadButton: {
            auto button = r.Int("button", std::nullopt, error);
            if (!button) return false;
            if (!InRange(*button, 1, 3)) {
                error = r.where() + ": action \"button\" is 1, 2 or 3";
                return false;
            }
            e.code = *button;
            break;
        }
        default: break;
    }

    if (e.HasPosition()) {
        if (r.item().contains("at")) {
            if (!r.item()["at"].is_string() || r.item()["at"].get<std::string>().empty()) {
                error = r.where() + ": \"at\" must name an object";
                return false;
            }
            target = r.item()["at"].get<std::string>();
        } else {
            auto p = r.Pair(error);
            if (!p) return false;
            e.value = *p;
        }
    } else if (e.type == Type::Scroll || e.type == Type::GamepadStick) {
        auto p = r.Pair(error);
        if (!p) return false;
        e.value = *p;
        if (e.type == Type::GamepadStick && (std::fabs(p->x) > 1.0f || std::fabs(p->y) > 1.0f)) {
            error = r.where() + ": stick \"x\" and \"y\" lie in -1..1";
            return false;
        }
    }

    // In file order; Parse sorts by frame once all are read.
    script.events.push_back({*frame, e, target, {}});
    if (tap) script.events.push_back({*frame + 1, {Type::TouchUp, e.code, e.value, false}, target, {}});
    return true;
}

nlohmann::ordered_json EventToJson(const InputScriptEvent& se) {
    const InputEvent& e = se.event;
    nlohmann::ordered_json j;
    j["frame"] = se.frame;
    if (!se.typed.empty()) {
        j["type"] = "text";
        j["text"] = se.typed;
        return j;
    }
    const char* name = NameOf(e);
    j["type"] = name ? name : "unknown";
    switch (e.type) {
        case Type::KeyDown:
        case Type::KeyUp: j["key"] = KeyNames::Name(static_cast<KeyCode>(e.code)); break;
        case Type::MouseMove:
        case Type::MouseDown:
        case Type::MouseUp:
            if (e.code != 0) j["button"] = e.code;
            break;
        case Type::TouchDown:
        case Type::TouchMove:
        case Type::TouchUp:
        case Type::TouchCancel:
            if (e.code != 0) j["finger"] = e.code;
            break;
        case Type::GamepadButton: j["button"] = e.code; break;
        default: break;
    }
    if (e.HasPosition() && !se.target.empty()) {
        j["at"] = se.target;
    } else if (e.HasPosition() || e.type == Type::Scroll || e.type == Type::GamepadStick) {
        j["x"] = e.value.x;
        j["y"] = e.value.y;
    }
    return j;
}

}  // namespace

void InputScript::AddText(int frame, std::string typed) {
    Add(frame, InputEvent{}, {});
    auto it = std::find_if(events.rbegin(), events.rend(), [&](const InputScriptEvent& e) { return e.frame == frame; });
    it->typed = std::move(typed);
}

void InputScript::Add(int frame, const InputEvent& event, std::string target) {
    InputScriptEvent se{frame, event, std::move(target), {}};
    // After every event of the same or an earlier frame: file order within a frame is kept.
    auto at = std::upper_bound(events.begin(), events.end(), frame,
                               [](int f, const InputScriptEvent& other) { return f < other.frame; });
    events.insert(at, std::move(se));
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& sourceName, std::string& error) {
    auto parsed = Json::Parse<json>(text, sourceName, error);
    if (!parsed) return std::nullopt;
    const json& root = *parsed;
    if (!root.is_object() || !root.contains("events") || !root["events"].is_array()) {
        error = sourceName + ": an input script is an object with an \"events\" list";
        return std::nullopt;
    }
    InputScript script;
    if (root.contains("scene")) {
        if (!root["scene"].is_string() || root["scene"].get<std::string>().empty()) {
            error = sourceName + ": \"scene\" is the name of the scene the script starts in";
            return std::nullopt;
        }
        script.scene = root["scene"].get<std::string>();
    }
    if (root.contains("screen")) {
        const json& s = root["screen"];
        auto side = [](const json& v) { return v.is_number() && v.get<double>() > 0 && v.get<double>() <= InputScript::kMaxScreenSide; };
        if (!s.is_array() || s.size() != 2 || !side(s[0]) || !side(s[1])) {
            error = sourceName + ": \"screen\" is [width, height] in pixels, each 1.." +
                    std::to_string(InputScript::kMaxScreenSide);
            return std::nullopt;
        }
        script.screen = Vector2(s[0].get<float>(), s[1].get<float>());
    }
    const json& list = root["events"];
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = sourceName + ": event " + std::to_string(i + 1);
        if (!list[i].is_object()) {
            error = where + ": an event is an object";
            return std::nullopt;
        }
        if (list[i].contains("frame") && list[i]["frame"].is_number_integer())
            where += " (frame " + std::to_string(list[i]["frame"].get<long long>()) + ")";
        if (!ReadEvent(EventReader(list[i], where), script, error)) return std::nullopt;
    }
    // One stable sort (n log n, whatever the file's order) keeps file order within a frame, as
    // Add does one event at a time.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    if (!InputFile::Check(path, kMaxFileBytes, error)) return std::nullopt;
    auto text = AtomicFile::ReadAll(path);
    if (!text) {
        error = path + ": cannot read file";
        return std::nullopt;
    }
    return Parse(*text, path, error);
}

std::string InputScript::ToJsonText() const {
    nlohmann::ordered_json root;
    if (!scene.empty()) root["scene"] = scene;
    if (screen) root["screen"] = {screen->x, screen->y};
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const InputScriptEvent& e : events) list.push_back(EventToJson(e));
    root["events"] = std::move(list);
    // One event per line: readable, and easy to edit by hand.
    std::string out = "{\n";
    if (!scene.empty()) out += "  \"scene\": " + root["scene"].dump() + ",\n";
    if (screen) out += "  \"screen\": " + root["screen"].dump() + ",\n";
    out += "  \"events\": [";
    for (size_t i = 0; i < root["events"].size(); ++i) out += (i ? ",\n    " : "\n    ") + root["events"][i].dump();
    out += root["events"].empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

bool InputScript::Save(const std::string& path, std::string& error) const {
    std::string why;
    if (!AtomicFile::Write(path, ToJsonText(), &why)) {
        error = "cannot write " + path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace eng
