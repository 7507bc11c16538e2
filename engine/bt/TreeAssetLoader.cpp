#include "engine/bt/TreeAssetLoader.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/bt/Composite.h"
#include "engine/bt/Decorator.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/TaskFieldReader.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/VariableTypes.h"
#include "engine/io/Json.h"

namespace eng::bt {
namespace {

using Json = nlohmann::json;

class Reader {
public:
    explicit Reader(TreeAsset& asset) : m_asset(asset) {}

    void ReadVariables(const Json& root) {
        auto list = root.find("variables");
        if (list == root.end()) return;
        if (!list->is_array()) return Fail("'variables' must be a list");
        for (const Json& def : *list) ReadVariable(def);
    }

    void ReadRoot(const Json& root) {
        auto node = root.find("root");
        if (node == root.end()) return Fail("no 'root' node");
        m_asset.root = ReadNode(*node, "");
    }

    std::string Errors() const {
        std::string text;
        for (const std::string& e : m_errors) text += (text.empty() ? "" : "; ") + e;
        return text;
    }

private:
    void Fail(const std::string& what) { m_errors.push_back(what); }

    void ReadVariable(const Json& def) {
        if (!def.is_object() || !def.contains("name") || !def["name"].is_string() || !def.contains("type") ||
            !def["type"].is_string())
            return Fail("a variable needs a \"name\" and a \"type\": " + def.dump());
        std::string name = def["name"].get<std::string>();
        std::string type = def["type"].get<std::string>();
        const std::string where = "variable '" + name + "'";
        if (m_checkVariables.count(name)) return Fail(where + ": declared twice");
        auto variable = VariableTypes::Create(type);
        if (!variable) return Fail(where + ": unknown type '" + type + "'");
        variable->name(name);
        std::string valueJson = def.contains("value") ? def["value"].dump() : "";
        if (std::string error = TaskFieldReader::ReadValue(variable->ValueField("value"), valueJson, nullptr); !error.empty())
            return Fail(where + ", field 'value': " + error);
        m_asset.variables.push_back({name, type, valueJson});
        m_checkVariables[name] = std::move(variable);
    }

    TreeNodeDef ReadNode(const Json& json, const std::string& parentPath) {
        TreeNodeDef def;
        if (!json.is_object()) {
            Fail("node under '" + parentPath + "': expected an object, not " + json.dump());
            return def;
        }
        ++m_asset.nodeCount;
        def.typeName = json.contains("type") && json["type"].is_string() ? json["type"].get<std::string>() : "";
        def.name = json.contains("name") && json["name"].is_string() ? json["name"].get<std::string>() : def.typeName;
        def.path = parentPath.empty() ? def.name : parentPath + "/" + def.name;
        Json fields = json;
        fields.erase("children");
        def.fieldsJson = fields.dump();
        auto task = TaskRegistry::Create(def.typeName);
        if (!task) {
            Fail("node '" + def.path + "': " + (def.typeName.empty() ? "no \"type\"" : "unknown task type '" + def.typeName + "'"));
            return def;
        }
        CheckShape(*task, json, def);
        TaskFieldReader::Read(*task, def.fieldsJson, def.path, nullptr,
                              [this](const std::string& name) -> SharedVariable* {
                                  auto it = m_checkVariables.find(name);
                                  return it == m_checkVariables.end() ? nullptr : it->second.get();
                              },
                              m_errors);
        if (auto children = json.find("children"); children != json.end() && children->is_array())
            for (const Json& child : *children) def.children.push_back(ReadNode(child, def.path));
        return def;
    }

    // Children and abort type for the kind of task.
    void CheckShape(Task& task, const Json& json, TreeNodeDef& def) {
        auto* parent = dynamic_cast<ParentTask*>(&task);
        auto children = json.find("children");
        size_t count = children != json.end() && children->is_array() ? children->size() : 0;
        if (children != json.end() && !children->is_array()) Fail("node '" + def.path + "': 'children' must be a list");
        if (!parent && count > 0) Fail("node '" + def.path + "': a " + def.typeName + " takes no children");
        if (parent && (static_cast<int>(count) < parent->MinChildren() || static_cast<int>(count) > parent->MaxChildren()))
            Fail("node '" + def.path + "': a " + def.typeName +
                 (parent->MaxChildren() == 1 ? " takes exactly one child" : " needs at least one child") + ", not " +
                 std::to_string(count));
        auto abort = json.find("abortType");
        if (abort == json.end()) return;
        auto type = abort->is_string() ? AbortTypeFromName(abort->get<std::string>()) : std::nullopt;
        if (!dynamic_cast<Composite*>(&task))
            Fail("node '" + def.path + "', field 'abortType': only composites abort");
        else if (!type)
            Fail("node '" + def.path + "', field 'abortType': expected None, Self, LowerPriority or Both, not " + abort->dump());
        else if (dynamic_cast<Parallel*>(&task) && AbortsSelf(*type))
            Fail("node '" + def.path + "', field 'abortType': a parallel runs every child at once and cannot abort itself");
        else
            def.abortType = *type;
    }

    TreeAsset& m_asset;
    std::vector<std::string> m_errors;
    std::map<std::string, std::unique_ptr<SharedVariable>> m_checkVariables;
};

std::shared_ptr<TreeAsset> Parse(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "expected an object with \"variables\" and \"root\"";
        return nullptr;
    }
    auto asset = std::make_shared<TreeAsset>();
    Reader reader(*asset);
    reader.ReadVariables(json);
    reader.ReadRoot(json);
    error = reader.Errors();
    return error.empty() ? asset : nullptr;
}

}  // namespace

std::shared_ptr<TreeAsset> TreeAssetLoader::Load(const std::string& file, std::string& error) {
    auto json = eng::Json::ParseFile<Json>(file, error);
    return json ? Parse(*json, error) : nullptr;
}

std::shared_ptr<TreeAsset> TreeAssetLoader::FromJsonText(const std::string& text, const std::string& where,
                                                         std::string& error) {
    auto json = eng::Json::Parse<Json>(text, where, error);
    return json ? Parse(*json, error) : nullptr;
}

}  // namespace eng::bt
