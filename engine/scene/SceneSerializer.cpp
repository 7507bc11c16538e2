#include "engine/scene/SceneSerializer.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/App.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TagManager.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

// Gathers what VisitFields reports into a vector, so that callers can walk the fields several
// times or pair two lists by index.
class FieldList : public FieldVisitor {
public:
    std::vector<FieldInfo> fields;
    void Visit(const FieldInfo& field) override { fields.push_back(field); }
};

// The entries are copies, but their pointers lead to the component's own members: writing through
// them changes the component, and the list must not outlive it.
std::vector<FieldInfo> FieldsOf(Component& component) {
    FieldList list;
    component.VisitFields(list);
    return list.fields;
}

// Holds Awake back while a tree is built, so that every reference is set before any Awake runs.
class LoadingGuard {
public:
    // The former flag is remembered, not assumed to be false, so a load or clone started inside
    // another one leaves the outer one still holding Awake back.
    LoadingGuard() : m_app(App::Current()), m_was(m_app.loadingObjects()) { m_app.loadingObjects(true); }
    ~LoadingGuard() { m_app.loadingObjects(m_was); }

private:
    App& m_app;
    bool m_was;
};

// Objects nest at most this deep; deeper ones are left out with an error (every walk over a tree,
// from activation to the inspector, goes down it level by level).
constexpr int kMaxDepth = 256;

// The keys ReadHeader accepts without a warning. A new key handled in Build has to be added here
// too, or objects that use it are reported as having an unknown field.
const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "transform", "components", "children"};

// What a JSON value is, for warnings ("a number", "a list").
std::string KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "true or false";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        // The library has separate types for signed, unsigned and floating-point numbers; all
        // three end up here.
        default: return "a number";
    }
}

// Builds object trees from scene or template JSON. References are paths from the root of the
// file, so they resolve only after every object of the file exists. A value of the wrong kind
// anywhere is a warning naming the file, the object and the field; the rest loads.
class TreeBuilder {
public:
    // The scene is held by reference and must outlive the builder.
    TreeBuilder(std::string source, Scene& scene) : m_source(std::move(source)), m_scene(scene) {}

    // Creates one object, then its children depth first, and returns null when this object is left
    // out. The JSON must stay alive and unchanged until ResolveFields has run, because the queue
    // points into it. `parentPath` counts from the root of the file, so it is empty for a
    // template's root even when that root gets a live `parent`.
    GameObject* Build(const nlohmann::json& def, Transform* parent, const std::string& parentPath, int depth = 1) {
        // The object's own name is not read yet, so messages from the checks below go by the
        // parent's path.
        const std::string where = parentPath.empty() ? "(root)" : parentPath;
        if (!def.is_object()) {
            Warn(where, "", "an object must be a JSON object, not " + KindOf(def));
            return nullptr;
        }
        // Roots have depth 1, so objects at depth 256 are still built, and their children arrive
        // here with 257 and are refused.
        if (depth > kMaxDepth) {
            // One error is enough for the whole file, however many branches go too deep.
            if (!m_reportedDepth)
                Log::Error(m_source + ": object '" + where + "' nests deeper than " + std::to_string(kMaxDepth) +
                           " levels; the objects below it are left out");
            m_reportedDepth = true;
            return nullptr;
        }
        std::string name = ReadName(def, where);
        // A child "Bar" under "Canvas" gets "Canvas/Bar"; a root is known by its name alone.
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // The scene takes over ownership here; the builder keeps plain pointers only.
        GameObject* go = m_scene.Adopt(std::make_unique<GameObject>(name));
        // False keeps the local values as they are: the file gives position, rotation and scale
        // relative to the parent, so there is no world placement to preserve.
        if (parent) go->transform().SetParent(parent, false);
        // try_emplace leaves an existing entry alone. Two roots called "Cat" are both built, but
        // the path "Cat" goes on leading to the first.
        if (!m_paths.try_emplace(path, go).second)
            Warn(path, "", std::string("another ") + (parentPath.empty() ? "root object" : "child of '" + parentPath + "'") +
                               " has this name; references to '" + path + "' find the first in the file");
        // Tag, layer and active refer to no other object and can be set at once. The transform and
        // component fields below are only queued, with the transform ahead of the components and a
        // parent ahead of its children.
        ReadHeader(*go, def, path);
        if (auto t = def.find("transform"); t != def.end()) ReadFields(go->transform(), *t, path);
        if (auto cs = def.find("components"); cs != def.end()) ReadComponents(*go, *cs, path);
        // A child that cannot be built returns null, which is ignored here: only that branch is
        // lost and its siblings still load.
        if (auto children = def.find("children"); children != def.end()) {
            if (!children->is_array())
                Warn(path, "field 'children'", "expected a list, not " + KindOf(*children));
            else
                for (auto& child : *children) Build(child, &go->transform(), path, depth + 1);
        }
        return go;
    }

    // Second pass: fields, now that every object of the file exists.
    void ResolveFields() {
        for (auto& pending : m_pendingFields) {
            // The cast holds because both places that fill the queue store components. The null
            // check skips a component that the reference no longer yields.
            Component* c = static_cast<Component*>(pending.component.GetObject());
            if (c) ApplyFields(*c, *pending.json, pending.path);
        }
        // Drops the pointers into the JSON, so a second call would apply nothing twice.
        m_pendingFields.clear();
    }


private:
    // One component whose fields wait for the second pass, with the object's path kept for
    // warnings.
    struct PendingFields {
        RefBase component;
        // Points into the caller's parsed document and does not own it.
        const nlohmann::json* json;
        std::string path;
    };

    // Puts file, object and, unless empty, field before the message, as in "a.json: object
    // 'Canvas/Bar', field 'layer': unknown layer 40".
    void Warn(const std::string& objectPath, const std::string& field, const std::string& what) {
        std::string text = m_source + ": object '" + objectPath + "'";
        if (!field.empty()) text += ", " + field;
        Log::Warning(text + ": " + what);
    }

    // A missing name is allowed and silent, while a name of the wrong kind is reported; both give
    // "GameObject". The result becomes part of the path, so it is needed before the object is
    // made.
    std::string ReadName(const nlohmann::json& def, const std::string& where) {
        auto name = def.find("name");
        if (name == def.end()) return "GameObject";
        if (name->is_string()) return name->get<std::string>();
        Warn(where, "field 'name'", "expected a text, not " + KindOf(*name) + "; the object is called 'GameObject'");
        return "GameObject";
    }

    void ReadHeader(GameObject& go, const nlohmann::json& def, const std::string& path) {
        // Catches misspelt keys, which would otherwise have no effect and go unnoticed.
        for (auto& item : def.items())
            if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), item.key()) == std::end(kObjectKeys))
                Warn(path, "", "unknown field '" + item.key() + "'");
        // A tag must already be known to TagManager. Otherwise the object keeps the tag it was
        // created with, and dump() shows the offending value whatever its kind.
        if (auto tag = def.find("tag"); tag != def.end()) {
            if (tag->is_string() && TagManager::IsTag(tag->get<std::string>()))
                go.tag(tag->get<std::string>());
            else
                Warn(path, "field 'tag'", "unknown tag " + tag->dump());
        }
        if (auto layer = def.find("layer"); layer != def.end()) {
            const bool number = layer->is_number_integer();
            // Accepts a layer name or a whole number and turns anything else into -1, which the
            // range check rejects. With the built-in names, "UI" and 5 both give 5, while 5.0 is a
            // floating-point value and gives -1.
            const long long index = layer->is_string() ? TagManager::NameToLayer(layer->get<std::string>())
                                                       : (number ? layer->get<long long>() : -1);
            // The range is checked on the wide type, before narrowing to int, so a large number
            // cannot wrap round into a valid layer.
            if (index >= 0 && index < TagManager::kLayerCount) {
                go.layer(static_cast<int>(index));
                // A number without a name is still applied; the warning only points out that the
                // settings do not name it.
                if (number && TagManager::LayerToName(static_cast<int>(index)).empty())
                    Warn(path, "field 'layer'", "layer " + std::to_string(index) + " has no name in the layer settings");
            } else {
                Warn(path, "field 'layer'", "unknown layer " + layer->dump());
            }
        }
        // The tree is still unfinished here, so the flag is set through the variant without
        // callbacks. Awaken looks at the resulting state once loading is done.
        if (auto active = def.find("active"); active != def.end()) {
            if (active->is_boolean())
                go.SetActiveWithoutCallbacks(active->get<bool>());
            else
                Warn(path, "field 'active'", "expected true or false, not " + KindOf(*active));
        }
    }

    // Attaches the listed components in file order and queues their fields. A bad entry costs only
    // itself, and the loop goes on with the next.
    void ReadComponents(GameObject& go, const nlohmann::json& list, const std::string& path) {
        if (!list.is_array()) return Warn(path, "field 'components'", "expected a list, not " + KindOf(list));
        for (auto& def : list) {
            if (!def.is_object()) {
                Warn(path, "field 'components'", "a component must be a JSON object, not " + KindOf(def));
                continue;
            }
            auto typeField = def.find("type");
            if (typeField == def.end() || !typeField->is_string()) {
                Warn(path, "component field 'type'",
                     typeField == def.end() ? "missing" : "expected a text, not " + KindOf(*typeField));
                continue;
            }
            const std::string type = typeField->get<std::string>();
            auto component = ComponentRegistry::Create(type);
            if (!component) {
                Warn(path, "component '" + type + "'", "unknown component type");
                continue;
            }
            // Attaching now, before any field is applied, lets Resolver find this component for
            // references from anywhere in the file.
            Component* c = go.Attach(std::move(component));
            // Stores the address of the list element, which is why the loop variable has to be a
            // reference and not a copy.
            m_pendingFields.push_back({RefBase(c), &def, path});
        }
    }

    // Only queues the JSON, despite the name; ApplyFields does the reading in the second pass.
    // Build uses it for the transform, whose fields are handled like those of any component.
    void ReadFields(Component& c, const nlohmann::json& json, const std::string& path) {
        m_pendingFields.push_back({RefBase(&c), &json, path});
    }

    // Goes over the data twice: once by JSON key, to report keys the component does not have, and
    // once by component field, to assign values. Assignment therefore follows the order of
    // VisitFields and not that of the file, and a field absent from the JSON keeps its present
    // value.
    void ApplyFields(Component& c, const nlohmann::json& json, const std::string& path) {
        if (!json.is_object()) return Warn(path, std::string("component ") + c.TypeName(), "expected an object");
        // The enabled state is not taken from the visited fields but set through Behaviour, so the
        // component must be one before the cast below.
        if (auto enabled = json.find("enabled"); enabled != json.end()) {
            if (!c.IsBehaviour())
                Warn(path, std::string("component ") + c.TypeName(), "field 'enabled' is only for behaviours");
            else if (!enabled->is_boolean())
                Warn(path, std::string("component ") + c.TypeName() + ", field 'enabled'",
                     "expected true or false, not " + KindOf(*enabled));
            else
                static_cast<Behaviour&>(c).enabled(enabled->get<bool>());
        }
        auto fields = FieldsOf(c);
        for (auto& item : json.items()) {
            const std::string& key = item.key();
            // Both keys are dealt with elsewhere: "type" chose the component in ReadComponents,
            // and "enabled" was handled above.
            if (key == "type" || key == "enabled") continue;
            bool known = false;
            for (const FieldInfo& field : fields) known = known || key == field.name;
            if (!known) Warn(path, std::string("component ") + c.TypeName(), "unknown field '" + key + "'");
        }
        for (const FieldInfo& field : fields) {
            auto value = json.find(field.name);
            if (value == json.end()) continue;
            std::string error;
            // A value that cannot be read yields a warning, and the remaining fields are still
            // applied.
            if (!FieldJson::Read(field, *value, Resolver(), error))
                Warn(path, std::string("component ") + c.TypeName() + ", field '" + field.name + "'", error);
        }
    }

    // Returns a lookup from path to the object a field can hold. It tries the GameObject, then its
    // transform, then the components in turn, and the first one accepted wins. For a field that
    // takes only an Image, "Canvas/Bar" skips the object and its transform and yields the first
    // Image on it. An unknown path, or nothing that fits, gives null. The lookup captures `this`,
    // so it must not outlive the builder.
    FieldJson::Resolver Resolver() {
        return [this](const std::string& refPath, const FieldInfo& field) -> Object* {
            auto it = m_paths.find(refPath);
            if (it == m_paths.end()) return nullptr;
            GameObject* go = it->second;
            if (field.acceptsObject(go)) return go;
            if (field.acceptsObject(&go->transform())) return &go->transform();
            for (auto& c : go->components())
                if (field.acceptsObject(c.get())) return c.get();
            return nullptr;
        };
    }

    std::string m_source;
    Scene& m_scene;
    // Filled by Build and read by Resolver; the objects belong to the scene.
    std::unordered_map<std::string, GameObject*> m_paths;
    std::vector<PendingFields> m_pendingFields;
    bool m_reportedDepth = false;
};

void Awaken(GameObject& root) {
    if (root.activeInHierarchy()) root.AwakenLoaded();
}

// Objects go where their parent lives; without a parent, or with one that is in no scene, they go
// to the active scene.
Scene& SceneFor(Transform* parent) {
    if (parent && parent->gameObject().scene()) return *parent->gameObject().scene();
    return App::Current().scenes().active();
}

// ---- cloning ----

using CloneMap = std::unordered_map<const Object*, Object*>;

// Copies one value between two fields of the same kind. The casts go by `from.kind` alone, so the
// caller must pair matching fields; Clone does so by walking two components of the same type in
// step.
void CopyField(const FieldInfo& from, const FieldInfo& to, const CloneMap& map) {
    switch (from.kind) {
        case FieldKind::Bool: *static_cast<bool*>(to.ptr) = *static_cast<bool*>(from.ptr); break;
        case FieldKind::Int:
        case FieldKind::Enum: *static_cast<int32_t*>(to.ptr) = *static_cast<int32_t*>(from.ptr); break;
        case FieldKind::Float: *static_cast<float*>(to.ptr) = *static_cast<float*>(from.ptr); break;
        case FieldKind::Double: *static_cast<double*>(to.ptr) = *static_cast<double*>(from.ptr); break;
        case FieldKind::String: *static_cast<std::string*>(to.ptr) = *static_cast<std::string*>(from.ptr); break;
        case FieldKind::Vector2: *static_cast<Vector2*>(to.ptr) = *static_cast<Vector2*>(from.ptr); break;
        case FieldKind::Vector3: *static_cast<Vector3*>(to.ptr) = *static_cast<Vector3*>(from.ptr); break;
        case FieldKind::Vector4: *static_cast<Vector4*>(to.ptr) = *static_cast<Vector4*>(from.ptr); break;
        case FieldKind::Quaternion: *static_cast<Quaternion*>(to.ptr) = *static_cast<Quaternion*>(from.ptr); break;
        case FieldKind::Color: *static_cast<Color*>(to.ptr) = *static_cast<Color*>(from.ptr); break;
        case FieldKind::Rect: *static_cast<Rect*>(to.ptr) = *static_cast<Rect*>(from.ptr); break;
        case FieldKind::ObjectRef: {
            Object* target = static_cast<RefBase*>(from.ptr)->GetObject();
            // A target inside the cloned tree is swapped for its copy. One outside the tree is not
            // in the map and stays shared with the original, and a null reference stays null in
            // the same way.
            auto it = map.find(target);
            static_cast<RefBase*>(to.ptr)->SetObject(it != map.end() ? it->second : target);
            break;
        }
        case FieldKind::Asset: to.setAsset(to.ptr, from.getAsset(from.ptr)); break;
        case FieldKind::List: {
            size_t n = from.list->Size(from.ptr);
            // The target needs its full length before Element can address its slots. Elements go
            // through CopyField again, so references held in lists are remapped too.
            to.list->Resize(to.ptr, n);
            for (size_t i = 0; i < n; ++i)
                CopyField(from.list->Element(from.ptr, i), to.list->Element(to.ptr, i), map);
            break;
        }
        case FieldKind::Record: {
            std::vector<FieldInfo> source = RecordFields(from), target = RecordFields(to);
            for (size_t i = 0; i < source.size() && i < target.size(); ++i) CopyField(source[i], target[i], map);
            break;
        }
    }
}

// Creates the objects and bare components and records them in `map` and `pairs`, but copies no
// fields except name, tag, layer and active. A reference may point to an object further on in the
// tree, so Clone copies fields only after the whole recursion has returned.
GameObject* CloneTree(const GameObject& original, Transform* parent, Scene& scene, CloneMap& map,
                      std::vector<std::pair<Component*, Component*>>& pairs) {
    GameObject* copy = scene.Adopt(std::make_unique<GameObject>(original.name()));
    if (parent) copy->transform().SetParent(parent, false);
    copy->tag(original.tag());
    copy->layer(original.layer());
    copy->SetActiveWithoutCallbacks(original.activeSelf());
    map[&original] = copy;
    // The object and its transform are entered separately, because a field can refer to either.
    map[&original.transform()] = &copy->transform();
    pairs.emplace_back(&original.transform(), &copy->transform());
    for (auto& c : original.components()) {
        // The new object already has a transform, paired above, so creating another would be
        // wrong. Components already due for destruction are not carried over.
        if (c.get() == &original.transform() || c->IsDestroyRequested()) continue;
        auto made = ComponentRegistry::Create(c->TypeName());
        if (!made) {
            Log::Warning(std::string("Instantiate: component ") + c->TypeName() + " of '" + original.name() +
                         "' is not registered and was left out");
            continue;
        }
        Component* added = copy->Attach(std::move(made));
        map[c.get()] = added;
        pairs.emplace_back(c.get(), added);
    }
    for (Transform* child : original.transform().children())
        if (!child->gameObject().IsDestroyRequested())
            CloneTree(child->gameObject(), &copy->transform(), scene, map, pairs);
    return copy;
}

// ---- dumping ----

nlohmann::json DumpObject(const GameObject& go) {
    nlohmann::json out;
    out["name"] = go.name();
    out["tag"] = go.tag();
    out["layer"] = TagManager::LayerToName(go.layer()).empty() ? nlohmann::json(go.layer())
                                                                : nlohmann::json(TagManager::LayerToName(go.layer()));
    out["active"] = go.activeSelf();
    auto namer = [](Object* target) -> std::optional<std::string> {
        if (auto* g = dynamic_cast<GameObject*>(target)) return g->transform().Path();
        if (auto* c = dynamic_cast<Component*>(target))
            return c->gameObject().transform().Path() + " (" + c->TypeName() + ")";
        return target->name();
    };
    nlohmann::json transform = nlohmann::json::object();
    for (const FieldInfo& f : FieldsOf(go.transform())) transform[f.name] = FieldJson::Write<nlohmann::json>(f, namer);
    out["transform"] = transform;
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : go.components()) {
        if (c.get() == &go.transform()) continue;
        nlohmann::json entry;
        entry["type"] = c->TypeName();
        if (c->IsBehaviour()) entry["enabled"] = static_cast<Behaviour&>(*c).enabled();
        for (const FieldInfo& f : FieldsOf(*c)) entry[f.name] = FieldJson::Write<nlohmann::json>(f, namer);
        FieldList readouts;
        c->VisitReadouts(readouts);
        for (const FieldInfo& f : readouts.fields) entry[f.name] = FieldJson::Write<nlohmann::json>(f, namer);
        components.push_back(entry);
    }
    out["components"] = components;
    nlohmann::json children = nlohmann::json::array();
    for (Transform* child : go.transform().children()) children.push_back(DumpObject(child->gameObject()));
    if (!children.empty()) out["children"] = children;
    return out;
}

// The instantiations under way, outermost first. A template, scene or object whose awakening
// instantiates itself again, directly or through others, would recurse until the stack ran out:
// the repeat (or a chain deeper than any content needs) is refused with a warning naming it.
class InstantiationChain {
public:
    static constexpr size_t kMaxDepth = 32;

    // `what` names the file or object; `once` says it may not appear twice in the chain.
    InstantiationChain(std::string what, bool once) {
        auto& chain = Chain();
        const bool repeated = once && std::find(chain.begin(), chain.end(), what) != chain.end();
        if (repeated || chain.size() >= kMaxDepth) {
            std::string text;
            for (const auto& link : chain) text += link + " -> ";
            Log::Warning((repeated ? what + " instantiates itself: " : "instantiations nested deeper than " +
                          std::to_string(kMaxDepth) + ": ") + text + what + "; refused");
            return;
        }
        chain.push_back(std::move(what));
        m_entered = true;
    }
    ~InstantiationChain() {
        if (m_entered) Chain().pop_back();
    }
    InstantiationChain(const InstantiationChain&) = delete;
    InstantiationChain& operator=(const InstantiationChain&) = delete;
    bool entered() const { return m_entered; }

private:
    static std::vector<std::string>& Chain() {
        thread_local std::vector<std::string> chain;
        return chain;
    }
    bool m_entered = false;
};

}  // namespace

bool SceneSerializer::LoadSceneFile(const std::string& path, Scene& scene) {
    InstantiationChain link("scene \"" + path + "\"", true);
    if (!link.entered()) return false;
    std::string error;
    auto json = Json::ParseFile<nlohmann::json>(path, error);
    if (!json) {
        Log::Error("scene " + error);
        return false;
    }
    return LoadSceneData(*json, path, scene);
}

bool SceneSerializer::LoadSceneText(const std::string& text, const std::string& sourceName, Scene& scene) {
    std::string error;
    auto json = Json::Parse<nlohmann::json>(text, sourceName, error);
    if (!json) {
        Log::Error("scene " + error);
        return false;
    }
    return LoadSceneData(*json, sourceName, scene);
}

// Only a wrong top-level shape gives false. Faults in single objects are logged by the builder,
// and the result is still true.
template <class Value>
bool SceneSerializer::LoadSceneData(const Value& data, const std::string& sourceName, Scene& scene) {
    // In this library find on a value that is not an object returns end(), so it may run before
    // the is_object test.
    auto objects = data.find("objects");
    if (!data.is_object() || objects == data.end() || !objects->is_array()) {
        Log::Error("scene " + sourceName + ": expected { \"objects\": [ ... ] }");
        return false;
    }
    // Awakening one root runs component code that may remove another, so roots are kept as
    // references and checked again when their turn comes.
    std::vector<RefBase> roots;
    {
        LoadingGuard guard;
        TreeBuilder builder(sourceName, scene);
        for (auto& def : *objects)
            if (GameObject* go = builder.Build(def, nullptr, "")) roots.emplace_back(go);
        // Has to wait until every root is built: a field under the first root may refer to an
        // object under the last.
        builder.ResolveFields();
    }
    for (auto& ref : roots)
        if (auto* go = static_cast<GameObject*>(ref.GetObject())) Awaken(*go);
    return true;
}

GameObject* SceneSerializer::InstantiateTemplate(const std::string& templatePath, Transform* parent) {
    InstantiationChain link("template \"" + templatePath + "\"", true);
    if (!link.entered()) return nullptr;
    std::string path = App::Current().AssetPath(templatePath);
    std::string error;
    auto json = Json::ParseFile<nlohmann::json>(path, error);
    if (!json) {
        Log::Error("template " + error);
        return nullptr;
    }
    RefBase root;
    {
        LoadingGuard guard;
        TreeBuilder builder(path, SceneFor(parent));
        root.SetObject(builder.Build(*json, parent, ""));
        builder.ResolveFields();
    }
    auto* go = static_cast<GameObject*>(root.GetObject());
    if (go) Awaken(*go);
    return go;
}

GameObject* SceneSerializer::Clone(const GameObject& original, Transform* parent) {
    // A clone's awakening may clone again (a spawner copying its own object): only the depth is
    // bounded, since each copy is a new object.
    InstantiationChain link("a copy of '" + original.name() + "'", false);
    if (!link.entered()) return nullptr;
    CloneMap map;
    std::vector<std::pair<Component*, Component*>> pairs;
    GameObject* copy = nullptr;
    {
        LoadingGuard guard;
        Scene& scene = parent ? SceneFor(parent) : (original.scene() ? *original.scene() : SceneFor(nullptr));
        copy = CloneTree(original, parent, scene, map, pairs);
        for (auto& [from, to] : pairs) {
            auto fromFields = FieldsOf(*from);
            auto toFields = FieldsOf(*to);
            for (size_t i = 0; i < fromFields.size() && i < toFields.size(); ++i)
                CopyField(fromFields[i], toFields[i], map);
            if (from->IsBehaviour())
                static_cast<Behaviour*>(to)->enabled(static_cast<Behaviour*>(from)->enabled());
        }
    }
    Awaken(*copy);
    return copy;
}

std::string SceneSerializer::Dump(const Scene& scene) {
    nlohmann::json out;
    out["scene"] = scene.name();
    out["objects"] = nlohmann::json::array();
    for (GameObject* root : scene.GetRootGameObjects()) out["objects"].push_back(DumpObject(*root));
    return out.dump(2);
}

// Parses the plain dump again to add to it, so the layout of a scene is defined in one place.
std::string SceneSerializer::Dump(const Scene& scene, const Scene& persistent) {
    nlohmann::json out = nlohmann::json::parse(Dump(scene));
    auto roots = persistent.GetRootGameObjects();
    if (roots.empty()) return out.dump(2);
    out["persistent"] = nlohmann::json::array();
    for (GameObject* root : roots) out["persistent"].push_back(DumpObject(*root));
    return out.dump(2);
}

std::string SceneSerializer::Dump(const GameObject& object) { return DumpObject(object).dump(2); }

// The one value type scene data is loaded from.
template bool SceneSerializer::LoadSceneData(const nlohmann::json&, const std::string&, Scene&);

}  // namespace eng
