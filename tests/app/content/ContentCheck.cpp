#include "tests/app/content/ContentCheck.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <regex>
#include <typeindex>

#include "engine/anim/AnimationEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace paw::test {
namespace {

using nlohmann::json;

// A string field that names a file of the assets: a relative path with a known ending, perhaps
// followed by "#" and a name inside the file (a clip of an animation file).
const std::regex kAssetReference(R"(^[^:\s]+\.(json|png|jpg|jpeg|wav|ogg|mp3|ttf|otf|navmesh)(#.*)?$)",
                                 std::regex::icase);

std::string FilePart(const std::string& reference) { return reference.substr(0, reference.find('#')); }

void AddTargets(const json& transitions, std::set<std::string>& into) {
    if (!transitions.is_array()) return;
    for (const json& t : transitions)
        if (t.is_object() && t.contains("to") && t["to"].is_string()) into.insert(t["to"].get<std::string>());
}

}  // namespace

std::vector<std::string> ContentCheck::Files(const std::string& folder) const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_assets / folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(folder + "/" + entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

bool ContentCheck::Read(const std::string& path, json& out, std::vector<std::string>& problems) const {
    std::ifstream in(m_assets / path);
    if (!in) {
        problems.push_back(path + ": missing");
        return false;
    }
    out = json::parse(in, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        problems.push_back(path + ": not a JSON object");
        return false;
    }
    return true;
}

ContentCheck::Clip ContentCheck::LoadClip(const std::string& reference) {
    Clip clip;
    const std::string file = FilePart(reference);
    const std::string name = reference.find('#') == std::string::npos ? "" : reference.substr(reference.find('#') + 1);
    if (!m_clipFiles.count(file)) {
        std::vector<std::string> ignored;
        json data;
        m_clipFiles[file] = Read(file, data, ignored) ? data : json();
    }
    const json& clips = m_clipFiles[file].is_object() ? m_clipFiles[file].value("clips", json()) : json();
    if (!clips.is_object() || !clips.contains(name)) return clip;
    clip.found = true;
    for (const json& e : clips[name].value("events", json::array()))
        if (e.is_object() && e.value("function", json()).is_string()) clip.events.push_back(e["function"].get<std::string>());
    return clip;
}

void ContentCheck::CheckLayer(const std::string& path, const json& layer, std::vector<std::string>& problems) {
    const std::string where = path + ": layer \"" + layer.value("name", std::string("?")) + "\"";
    const json list = layer.value("states", json::array());
    std::map<std::string, const json*> states;
    for (const json& state : list) states[state.value("name", std::string())] = &state;

    std::set<std::string> entered = {layer.value("defaultState", std::string())};
    AddTargets(layer.value("anyState", json::array()), entered);
    std::deque<std::string> open(entered.begin(), entered.end());
    std::set<std::string> reached;
    while (!open.empty()) {
        std::string name = open.front();
        open.pop_front();
        if (!reached.insert(name).second || !states.count(name)) continue;
        std::set<std::string> next;
        AddTargets(states[name]->value("transitions", json::array()), next);
        open.insert(open.end(), next.begin(), next.end());
    }
    std::set<std::string> targets = entered;
    for (const auto& [name, state] : states) {
        AddTargets(state->value("transitions", json::array()), targets);
        if (!reached.count(name)) problems.push_back(where + ": state \"" + name + "\" has no way in");
        const std::string clip = state->value("clip", json()).is_string() ? (*state)["clip"].get<std::string>() : "";
        if (!clip.empty() && !LoadClip(clip).found)
            problems.push_back(where + ": state \"" + name + "\" plays the missing clip \"" + clip + "\"");
        for (const json& hook : state->value("behaviours", json::array()))
            if (hook.is_object()) m_hooks.insert(hook.value("type", std::string()));
    }
    for (const std::string& target : targets)
        if (!states.count(target)) problems.push_back(where + ": a transition leads to the unknown state \"" + target + "\"");
}

std::vector<std::string> ContentCheck::Controller(const std::string& path) {
    std::vector<std::string> problems;
    json controller;
    if (!Read(path, controller, problems)) return problems;
    for (const json& layer : controller.value("layers", json::array())) CheckLayer(path, layer, problems);
    return problems;
}

std::set<std::string> ContentCheck::EventsOf(const std::string& controllerPath) {
    std::set<std::string> events;
    std::vector<std::string> ignored;
    json controller;
    if (!Read(controllerPath, controller, ignored)) return events;
    for (const json& layer : controller.value("layers", json::array()))
        for (const json& state : layer.value("states", json::array()))
            if (state.value("clip", json()).is_string())
                for (const std::string& e : LoadClip(state["clip"].get<std::string>()).events) events.insert(e);
    return events;
}

void ContentCheck::CheckReferences(const std::string& where, const json& value, std::vector<std::string>& problems) const {
    if (value.is_object() || value.is_array()) {
        for (const json& inner : value) CheckReferences(where, inner, problems);
        return;
    }
    if (!value.is_string()) return;
    const std::string text = value.get<std::string>();
    if (std::regex_match(text, kAssetReference) && !std::filesystem::exists(m_assets / FilePart(text)))
        problems.push_back(where + ": names the missing asset \"" + text + "\"");
}

void ContentCheck::CheckEvents(const std::string& where, const std::string& controller,
                               const std::vector<std::string>& types, std::vector<std::string>& problems) {
    std::vector<std::type_index> components;
    for (const std::string& type : types)
        if (auto made = eng::ComponentRegistry::Create(type)) components.emplace_back(typeid(*made));
    for (const std::string& event : EventsOf(controller)) {
        bool reached = std::any_of(components.begin(), components.end(), [&](const std::type_index& type) {
            return eng::AnimationEvents::HasReceiver(type, event);
        });
        if (!reached) problems.push_back(where + ": the animation event \"" + event + "\" of " + controller +
                                         " reaches no component of the object");
    }
}

void ContentCheck::CheckObject(const std::string& path, const std::string& objectPath, const json& object,
                               std::vector<std::string>& problems) {
    const std::string where = path + ": " + objectPath;
    std::vector<std::string> types;
    std::string controller;
    for (const json& component : object.value("components", json::array())) {
        const std::string type = component.value("type", std::string());
        types.push_back(type);
        if (!eng::ComponentRegistry::Has(type)) problems.push_back(where + ": unknown component \"" + type + "\"");
        if (type == "Animator" && component.value("controller", json()).is_string())
            controller = component["controller"].get<std::string>();
        CheckReferences(where + " (" + type + ")", component, problems);
    }
    if (!controller.empty() && std::filesystem::exists(m_assets / controller)) CheckEvents(where, controller, types, problems);
    for (const json& child : object.value("children", json::array()))
        CheckObject(path, objectPath + "/" + child.value("name", std::string("?")), child, problems);
}

std::vector<std::string> ContentCheck::Scene(const std::string& path) {
    std::vector<std::string> problems;
    json scene;
    if (!Read(path, scene, problems)) return problems;
    for (const json& object : scene.value("objects", json::array()))
        CheckObject(path, object.value("name", std::string("?")), object, problems);
    return problems;
}

}  // namespace paw::test
