/*
 * Builds an AnimatorController from a JSON document in one pass over parameters, then layers,
 * turning the names used in the asset into indices as it goes. The order carries the design:
 * conditions and speed parameters look up parameters, and transitions look up states, so each list
 * must exist before whatever refers to it. A faulty piece costs the smallest unit that still makes
 * sense without it: a bad default costs only that value, a bad condition its whole transition, a
 * layer without usable states the layer. Load and FromJsonText differ in where the text comes from
 * and how the controller is named.
 */
#include "engine/anim/AnimatorControllerLoader.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClipLoader.h"
#include "engine/anim/StateMachineBehaviours.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/Assets.h"

namespace eng {
namespace {

using nlohmann::json;
using ParamType = AnimatorControllerParameterType;

// Builds the path shown in warnings, and nests: At("layers", 0) + ".states" passed on with 2 gives
// "layers[0].states[2]". The numbers are positions in the asset, not in the loaded lists, which
// can be shorter.
std::string At(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

// Holds what the nested readers share during one Read: the label for messages and the controller
// being filled. Void readers log and leave their piece out; bool readers return false so that
// their caller drops the larger piece around it.
class ControllerReader {
public:
    explicit ControllerReader(std::string where) : m_where(std::move(where)) {}

    std::shared_ptr<AnimatorController> Read(const json& doc, std::string& error) {
        auto controller = std::make_shared<AnimatorController>();
        m_controller = controller.get();
        if (!doc.is_object()) {
            error = m_where + ": expected an object";
            return nullptr;
        }
        ReadParameters(doc);
        // Has to sit between the two steps: layers resolve parameter names through the maps built
        // here. Run any later, each condition would miss its parameter and take its transition
        // with it.
        controller->Index();
        auto layers = doc.find("layers");
        if (layers == doc.end() || !layers->is_array() || layers->empty()) {
            error = m_where + ": layers: expected a list of layers";
            return nullptr;
        }
        for (size_t i = 0; i < layers->size(); ++i) ReadLayer((*layers)[i], At("layers", i));
        // ReadLayer adds nothing for a layer it rejects, so a non-empty JSON list can still leave
        // the controller without layers.
        if (controller->layers.empty()) {
            error = m_where + ": layers: no layer with a state";
            return nullptr;
        }
        return controller;
    }

private:
    // Returns void so that void readers can log and leave in one statement, "return Warn(...)".
    void Warn(const std::string& field, const std::string& what) { Log::Warning(m_where + ": " + field + ": " + what); }

    // Matching is exact, so "float" or a missing type is refused; out is then left as it was.
    static bool ParseType(const std::string& text, ParamType& out) {
        if (text == "Float") out = ParamType::Float;
        else if (text == "Int") out = ParamType::Int;
        else if (text == "Bool") out = ParamType::Bool;
        else if (text == "Trigger") out = ParamType::Trigger;
        else return false;
        return true;
    }

    // Parameters are optional. One that is dropped here is unknown later on, so a condition naming
    // it fails too and drops its transition.
    void ReadParameters(const json& doc) {
        auto list = doc.find("parameters");
        if (list == doc.end()) return;
        if (!list->is_array()) return Warn("parameters", "expected a list");
        for (size_t i = 0; i < list->size(); ++i) {
            const json& def = (*list)[i];
            std::string field = At("parameters", i);
            if (!def.is_object() || !def.contains("name") || !def["name"].is_string() || def["name"].get<std::string>().empty()) {
                Warn(field + ".name", "expected a name");
                continue;
            }
            AnimatorControllerParameter p;
            p.name = def["name"].get<std::string>();
            p.nameHash = AnimatorNameHash(p.name);
            std::string type = def.value("type", std::string());
            if (!ParseType(type, p.type)) {
                Warn(field + ".type", "expected Float, Int, Bool or Trigger, found \"" + type + "\"");
                continue;
            }
            // The first declaration wins. Indices are positions in this list, and a second entry
            // of the same name could not be reached by name.
            if (m_controller->ParameterIndex(p.name) >= 0 || Declared(p.name)) {
                Warn(field + ".name", "a second parameter named \"" + p.name + "\"");
                continue;
            }
            if (auto d = def.find("default"); d != def.end()) {
                // A Float takes any JSON number, but an Int takes only one written as an integer:
                // 2 fits, 2.0 does not. A default that does not fit costs only the default; the
                // parameter is still added with its zero or false value.
                bool ok = (p.type == ParamType::Float && d->is_number()) || (p.type == ParamType::Int && d->is_number_integer()) ||
                          ((p.type == ParamType::Bool || p.type == ParamType::Trigger) && d->is_boolean());
                if (!ok) Warn(field + ".default", "does not fit a " + type + " parameter");
                else if (p.type == ParamType::Float) p.defaultFloat = d->get<float>();
                else if (p.type == ParamType::Int) p.defaultInt = d->get<int>();
                else p.defaultBool = d->get<bool>();
            }
            m_controller->parameters.push_back(std::move(p));
        }
    }

    // Scans the list itself because the name map is not filled until all parameters have been
    // read.
    bool Declared(const std::string& name) const {
        for (auto& p : m_controller->parameters)
            if (p.name == name) return true;
        return false;
    }

    // The layer is built locally and added at the very end, so an early return leaves no half-read
    // layer behind. The layers after a rejected one then move down an index.
    void ReadLayer(const json& def, const std::string& field) {
        if (!def.is_object()) return Warn(field, "expected an object");
        AnimatorLayerDef layer;
        layer.name = def.value("name", std::string("Base Layer"));
        if (auto w = def.find("weight"); w != def.end()) {
            if (w->is_number()) layer.defaultWeight = std::clamp(w->get<float>(), 0.0f, 1.0f);
            else Warn(field + ".weight", "expected a number from 0 to 1");
        }
        // Tests the layers kept so far, not the position in the asset: if the first one was
        // rejected, the next usable layer becomes the base and its own weight is overridden.
        if (m_controller->layers.empty()) layer.defaultWeight = 1;  // the base layer always counts fully
        auto states = def.find("states");
        if (states == def.end() || !states->is_array() || states->empty()) return Warn(field + ".states", "expected a list of states");
        // Names first, so that transitions may point at states further down.
        for (size_t i = 0; i < states->size(); ++i) {
            const json& s = (*states)[i];
            AnimatorStateDef state;
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty()) {
                Warn(At(field + ".states", i) + ".name", "expected a name");
                state.name = "";
            } else {
                state.name = s["name"].get<std::string>();
            }
            layer.states.push_back(std::move(state));
        }
        // Placeholders keep layer.states[i] matched to entry i of the JSON list. ReadState gets a
        // reference into that vector, so no state may be added while this loop runs.
        for (size_t i = 0; i < states->size(); ++i)
            if (!layer.states[i].name.empty()) ReadState((*states)[i], layer, layer.states[i], At(field + ".states", i));
        // States without a usable name stay as placeholders only while indices are resolved.
        RemoveUnnamed(layer);
        if (layer.states.empty()) return Warn(field + ".states", "no usable state");
        // Read after RemoveUnnamed, so these destinations are final at once. RemoveUnnamed adjusts
        // only the transitions held by states; any-state transitions read before it would keep
        // outdated indices.
        if (auto any = def.find("anyState"); any != def.end()) {
            if (!any->is_array()) Warn(field + ".anyState", "expected a list of transitions");
            else
                for (size_t i = 0; i < any->size(); ++i) {
                    AnimatorTransition t;
                    if (ReadTransition((*any)[i], layer, t, At(field + ".anyState", i), true)) layer.anyStateTransitions.push_back(t);
                }
        }
        layer.defaultState = 0;
        if (auto d = def.find("defaultState"); d != def.end()) {
            // The search runs on the cleaned list, so the index needs no adjustment. A value that
            // is not a text counts as not found and falls back to state 0.
            int index = d->is_string() ? FindState(layer, d->get<std::string>()) : -1;
            if (index < 0) Warn(field + ".defaultState", "no state named " + d->dump() + "; the first state is the default");
            else layer.defaultState = index;
        }
        m_controller->layers.push_back(std::move(layer));
    }

    void RemoveUnnamed(AnimatorLayerDef& layer) {
        bool any = false;
        for (auto& s : layer.states) any = any || s.name.empty();
        if (!any) return;
        // Maps old indices to new ones. With states Idle, unnamed, Talk it becomes 0, -1, 1, and a
        // transition to Talk changes from 2 to 1. No destination can hit a -1, because FindState
        // does not return unnamed states.
        std::vector<int> remap(layer.states.size(), -1);
        std::vector<AnimatorStateDef> kept;
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (!layer.states[i].name.empty()) {
                remap[i] = static_cast<int>(kept.size());
                kept.push_back(std::move(layer.states[i]));
            }
        for (auto& s : kept)
            for (auto& t : s.transitions) t.destination = remap[t.destination];
        layer.states = std::move(kept);
    }

    // Takes the short name only, not "Layer.State", and returns the first match. Refusing an empty
    // name keeps transitions from landing on a placeholder.
    static int FindState(const AnimatorLayerDef& layer, const std::string& name) {
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (!name.empty() && layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    void ReadState(const json& def, const AnimatorLayerDef& layer, AnimatorStateDef& state, const std::string& field) {
        state.nameHash = AnimatorNameHash(state.name);
        state.fullPathHash = AnimatorNameHash(layer.name + "." + state.name);
        if (auto tag = def.find("tag"); tag != def.end()) {
            if (tag->is_string()) state.tag = tag->get<std::string>();
            else Warn(field + ".tag", "expected a text");
        }
        state.tagHash = AnimatorNameHash(state.tag);
        if (auto clip = def.find("clip"); clip != def.end()) ReadClip(*clip, state, field + ".clip");
        // Needs the clip read just before. An explicit "loop" below overrides this value, and a
        // state without a clip defaults to no looping.
        state.loop = state.clip && state.clip->loop;
        if (auto loop = def.find("loop"); loop != def.end()) {
            if (loop->is_boolean()) state.loop = loop->get<bool>();
            else Warn(field + ".loop", "expected true or false");
        }
        if (auto speed = def.find("speed"); speed != def.end()) {
            if (speed->is_number()) state.speed = speed->get<float>();
            else Warn(field + ".speed", "expected a number");
        }
        if (auto p = def.find("speedParameter"); p != def.end()) {
            int index = p->is_string() ? m_controller->ParameterIndex(p->get<std::string>()) : -1;
            // The index test must come first, since -1 cannot be used to look up the type.
            if (index < 0 || m_controller->parameters[index].type != ParamType::Float)
                Warn(field + ".speedParameter", "expected the name of a Float parameter, found " + p->dump());
            else state.speedParameter = index;
        }
        if (auto hooks = def.find("behaviours"); hooks != def.end()) ReadHooks(*hooks, state, field + ".behaviours");
        if (auto list = def.find("transitions"); list != def.end()) {
            if (!list->is_array()) return Warn(field + ".transitions", "expected a list");
            for (size_t i = 0; i < list->size(); ++i) {
                AnimatorTransition t;
                if (ReadTransition((*list)[i], layer, t, At(field + ".transitions", i), false)) state.transitions.push_back(t);
            }
        }
    }

    // A text is an asset path, an object a clip written in place. When loading fails the state
    // stays, with a null clip, so transitions to it still resolve.
    void ReadClip(const json& def, AnimatorStateDef& state, const std::string& field) {
        if (def.is_string()) {
            std::string error;
            state.clip = Assets::Load<AnimationClip>(def.get<std::string>(), &error);
            if (!state.clip) Warn(field, "cannot load clip \"" + def.get<std::string>() + "\"" + (error.empty() ? "" : ": " + error));
            return;
        }
        if (!def.is_object()) return Warn(field, "expected a clip path or an inline clip");
        std::vector<std::string> warnings;
        // The label already holds the document and field, which is why the warnings are logged
        // directly and not through Warn.
        state.clip = AnimationClipLoader::FromJsonText(def.dump(), m_where + ": " + field, warnings);
        for (auto& w : warnings) Log::Warning(w);
        if (state.clip) state.clip->name = state.name;
    }

    void ReadHooks(const json& list, AnimatorStateDef& state, const std::string& field) {
        if (!list.is_array()) return Warn(field, "expected a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& def = list[i];
            std::string at = At(field, i);
            std::string type = def.is_object() ? def.value("type", std::string()) : std::string();
            if (!StateMachineBehaviours::Has(type)) {
                Warn(at + ".type", "unknown state hook \"" + type + "\"");
                continue;
            }
            StateHookDef hook{type, def.dump()};
            std::vector<std::string> warnings;
            // The returned instance is not used; only its warnings matter. A hook with field
            // warnings is still added to the state.
            StateMachineBehaviours::Instantiate(hook, &warnings);  // checks the fields once, here
            // Splits "field: what" at the first colon so the field name joins the path:
            // "CatMoveClip: text" is logged under "behaviours[0].CatMoveClip". The +2 skips the
            // colon and the space after it.
            for (auto& w : warnings) Warn(at + "." + w.substr(0, w.find(':')), w.substr(w.find(':') + 2));
            state.hooks.push_back(std::move(hook));
        }
    }

    // False makes ReadTransition drop the whole transition. Leaving out only the bad condition
    // would let the transition fire in cases the asset meant to exclude.
    bool ReadCondition(const json& def, AnimatorCondition& c, const std::string& field) {
        if (!def.is_object()) {
            Warn(field, "expected an object");
            return false;
        }
        std::string name = def.value("parameter", std::string());
        c.parameter = m_controller->ParameterIndex(name);
        if (c.parameter < 0) {
            Warn(field + ".parameter", "no parameter named \"" + name + "\"");
            return false;
        }
        ParamType type = m_controller->parameters[c.parameter].type;
        std::string mode = def.value("mode", std::string("If"));
        if (mode == "If" || mode == "True" || mode == "Trigger") c.mode = AnimatorConditionMode::If;
        else if (mode == "IfNot" || mode == "False") c.mode = AnimatorConditionMode::IfNot;
        else if (mode == "Greater") c.mode = AnimatorConditionMode::Greater;
        else if (mode == "Less") c.mode = AnimatorConditionMode::Less;
        else if (mode == "Equals") c.mode = AnimatorConditionMode::Equals;
        else if (mode == "NotEqual") c.mode = AnimatorConditionMode::NotEqual;
        else {
            Warn(field + ".mode", "expected If, IfNot, Greater, Less, Equals or NotEqual, found \"" + mode + "\"");
            return false;
        }
        bool flag = type == ParamType::Bool || type == ParamType::Trigger;
        // A Bool takes If and IfNot, a Trigger only If, a Float Greater and Less, an Int those two
        // plus Equals and NotEqual. As a missing mode means If, a condition on a number must name
        // its mode.
        bool fits = flag ? (c.mode == AnimatorConditionMode::If || (c.mode == AnimatorConditionMode::IfNot && type == ParamType::Bool))
                         : (c.mode == AnimatorConditionMode::Greater || c.mode == AnimatorConditionMode::Less ||
                            (type == ParamType::Int && (c.mode == AnimatorConditionMode::Equals || c.mode == AnimatorConditionMode::NotEqual)));
        if (!fits) {
            Warn(field + ".mode", "\"" + mode + "\" does not apply to the parameter \"" + name + "\"");
            return false;
        }
        if (!flag) {
            auto threshold = def.find("threshold");
            if (threshold == def.end() || !threshold->is_number()) {
                Warn(field + ".threshold", "expected a number");
                return false;
            }
            c.threshold = threshold->get<float>();
        }
        return true;
    }

    // A missing key is fine and leaves out at its default; only a value that is present but wrong
    // gives false. With min 0, a duration of -0.1 is refused, not clamped.
    bool ReadNumber(const json& def, const char* key, float& out, float min, const std::string& field) {
        auto v = def.find(key);
        if (v == def.end()) return true;
        if (!v->is_number() || v->get<float>() < min) {
            Warn(field + "." + key, "expected a number of " + std::to_string(static_cast<int>(min)) + " or more");
            return false;
        }
        out = v->get<float>();
        return true;
    }

    // May leave t partly filled when it returns false, so callers add t to a list only on true.
    bool ReadTransition(const json& def, const AnimatorLayerDef& layer, AnimatorTransition& t, const std::string& field,
                        bool fromAnyState) {
        if (!def.is_object()) {
            Warn(field, "expected an object");
            return false;
        }
        std::string to = def.value("to", std::string());
        t.destination = FindState(layer, to);
        if (t.destination < 0) {
            Warn(field + ".to", "no state named \"" + to + "\"");
            return false;
        }
        if (auto list = def.find("conditions"); list != def.end()) {
            if (!list->is_array()) {
                Warn(field + ".conditions", "expected a list");
                return false;
            }
            for (size_t i = 0; i < list->size(); ++i) {
                AnimatorCondition c;
                if (!ReadCondition((*list)[i], c, At(field + ".conditions", i))) return false;
                t.conditions.push_back(c);
            }
        }
        if (def.contains("exitTime")) {
            // The presence of the key decides, not its value: an exitTime of 0 is still an exit
            // time.
            t.hasExitTime = !fromAnyState;
            if (fromAnyState) Warn(field + ".exitTime", "an any-state transition has no exit time; ignored");
        }
        bool ok = ReadNumber(def, "exitTime", t.exitTime, 0, field) && ReadNumber(def, "duration", t.duration, 0, field) &&
                  ReadNumber(def, "offset", t.offset, 0, field);
        if (!ok) return false;
        if (auto self = def.find("canTransitionToSelf"); self != def.end()) {
            if (self->is_boolean()) t.canTransitionToSelf = self->get<bool>();
            else Warn(field + ".canTransitionToSelf", "expected true or false");
        }
        // Without either there would be nothing to wait for. An any-state transition with only an
        // exitTime ends here as well, because hasExitTime stays false for it.
        if (t.conditions.empty() && !t.hasExitTime) {
            Warn(field, "a transition needs conditions or an exit time");
            return false;
        }
        return true;
    }

    std::string m_where;
    // Not owning: Read's shared_ptr holds the controller, so the pointer is meant for use during
    // Read and dangles after a failed one.
    AnimatorController* m_controller = nullptr;
};

}  // namespace

std::shared_ptr<AnimatorController> AnimatorControllerLoader::Load(const std::string& file, std::string& error) {
    auto doc = Json::ParseFile<json>(file, error);
    if (!doc) return nullptr;
    auto controller = ControllerReader(file).Read(*doc, error);
    // The name is the file name without folder and extension: "animators/Cat.json" gives "Cat".
    // FromJsonText uses its whole label instead.
    if (controller) controller->name = std::filesystem::path(file).stem().string();
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorControllerLoader::FromJsonText(const std::string& text, const std::string& where,
                                                                           std::string& error) {
    auto doc = Json::Parse<json>(text, where, error);
    if (!doc) return nullptr;
    auto controller = ControllerReader(where).Read(*doc, error);
    if (controller) controller->name = where;
    return controller;
}

}  // namespace eng
