/*
 * Keeps a process-wide table of callbacks keyed by component type and method name, and runs them
 * from text calls. Invoke splits the text, finds the object, copies the matching callback out of
 * the table and hands it the object's first live component of that type with the argument text.
 * One mutex guards the table; it is released before a callback runs.
 */
#include "engine/ui/UiActions.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

// Built on first use, so a registration made while other source files initialise their statics
// finds the table ready.
std::map<std::pair<std::string, std::string>, UiActions::Action>& Table() {
    static std::map<std::pair<std::string, std::string>, UiActions::Action> table;
    return table;
}

// Active objects first (by name or path), then any object whose path matches.
GameObject* FindTarget(const std::string& path) {
    if (GameObject* go = GameObject::Find(path)) return go;
    SceneRuntime& scenes = App::Current().scenes();
    auto search = [&](const Scene& scene) -> GameObject* {
        for (const auto& object : scene.objects())
            if (!object->IsDestroyRequested() && object->transform().Path() == path) return object.get();
        return nullptr;
    };
    for (const auto& scene : scenes.loaded())
        if (GameObject* go = search(*scene)) return go;
    // The kept scene comes last, so an object in a loaded scene wins when both hold the same path.
    return search(scenes.dontDestroyScene());
}

}  // namespace

void UiActions::Register(const std::string& componentType, const std::string& method, Action action) {
    std::lock_guard lock(Mutex());
    // Registering the same pair again replaces the earlier action.
    Table()[{componentType, method}] = std::move(action);
}

bool UiActions::Has(const std::string& componentType, const std::string& method) {
    std::lock_guard lock(Mutex());
    return componentType == "GameObject" ? method == "SetActive" : Table().count({componentType, method}) > 0;
}

// Parsing stops at the first character that does not fit: "12px" gives 12, and "abc" gives 0.
int UiActions::ToInt(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }
float UiActions::ToFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }
bool UiActions::ToBool(const std::string& text) { return text == "true" || text == "True" || text == "1"; }

bool UiActions::Invoke(const std::string& call) {
    auto colon = call.rfind(':');
    // The search for the dot starts at the colon, so dots in the path do no harm:
    // "Canvas/v1.2:GameObject.SetActive(false)" splits into "Canvas/v1.2", "GameObject" and
    // "SetActive(false)".
    auto dot = call.find('.', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || dot == std::string::npos) {
        Log::Warning("UI call \"" + call + "\" is not <object>:<component>.<method>(argument)");
        return false;
    }
    std::string path = call.substr(0, colon);
    std::string type = call.substr(colon + 1, dot - colon - 1);
    std::string method = call.substr(dot + 1);
    std::string argument;
    if (auto open = method.find('('); open != std::string::npos) {
        auto close = method.rfind(')');
        // Without a closing parenthesis the argument is the rest of the text.
        argument = method.substr(open + 1, close == std::string::npos || close < open ? std::string::npos : close - open - 1);
        method = method.substr(0, open);
    }
    GameObject* target = FindTarget(path);
    if (!target) {
        Log::Warning("UI call \"" + call + "\": no object " + path);
        return false;
    }
    if (type == "GameObject" && method == "SetActive") {
        target->SetActive(ToBool(argument));
        return true;
    }
    // Copied under the lock and run after it, so an action may itself call Register or Invoke
    // without locking the mutex twice.
    Action action;
    {
        std::lock_guard lock(Mutex());
        auto it = Table().find({type, method});
        if (it != Table().end()) action = it->second;
    }
    if (!action) {
        Log::Warning("UI call \"" + call + "\": " + type + " offers no method " + method);
        return false;
    }
    for (const auto& component : target->components()) {
        // The type name must match exactly, which keeps the static_cast in the registered wrappers
        // valid.
        if (component->IsDestroyRequested() || type != component->TypeName()) continue;
        action(*component, argument);
        return true;
    }
    Log::Warning("UI call \"" + call + "\": " + path + " has no " + type);
    return false;
}

}  // namespace eng
