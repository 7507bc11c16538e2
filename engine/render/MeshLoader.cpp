#include "engine/render/MeshLoader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/PrimitiveType.h"

namespace eng {
namespace {

using nlohmann::json;

bool ReadVector(const json& def, const char* key, Vector3& out, std::string& error, const std::string& field) {
    auto v = def.find(key);
    if (v == def.end()) return true;
    if (!v->is_array() || v->size() != 3 || !std::all_of(v->begin(), v->end(), [](const json& x) { return x.is_number(); })) {
        error = field + "." + key + ": expected [x, y, z]";
        return false;
    }
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    return true;
}

struct ShapeRule {
    Vector3 scale = Vector3::one();
    Vector3 offset;
    float inflate = 0;
    bool hasRegion = false;
    Vector3 center;
    float radius = 1;

    float Falloff(const Vector3& v) const {
        if (!hasRegion) return 1;
        float d = Vector3::Distance(v, center) / radius;
        if (d >= 1) return 0;
        float t = 1 - d;
        return t * t * (3 - 2 * t);
    }
    Vector3 Moved(const Vector3& v, const Vector3& n) const {
        Vector3 target = Vector3::Scale(v, scale) + offset + n * inflate;
        return v + (target - v) * Falloff(v);
    }
};

bool ReadRule(const json& def, ShapeRule& rule, std::string& error, const std::string& field) {
    if (!ReadVector(def, "scale", rule.scale, error, field) || !ReadVector(def, "offset", rule.offset, error, field))
        return false;
    if (auto inflate = def.find("inflate"); inflate != def.end()) {
        if (!inflate->is_number()) {
            error = field + ".inflate: expected a number";
            return false;
        }
        rule.inflate = inflate->get<float>();
    }
    if (auto region = def.find("region"); region != def.end()) {
        if (!region->is_object() || !ReadVector(*region, "center", rule.center, error, field + ".region")) {
            if (error.empty()) error = field + ".region: expected {\"center\": [x, y, z], \"radius\": r}";
            return false;
        }
        auto radius = region->find("radius");
        if (radius == region->end() || !radius->is_number() || radius->get<float>() <= 0) {
            error = field + ".region.radius: expected a radius above 0";
            return false;
        }
        rule.radius = radius->get<float>();
        rule.hasRegion = true;
    }
    return true;
}

// Normals of the moved surface, from the triangles, compared with those of the unmoved one, so
// that the shape changes only what it bends (seams of the built-in shapes stay as they are).
std::vector<Vector3> NormalDeltas(const Mesh& base, const std::vector<Vector3>& moved) {
    Mesh before(base), after(base);
    before.RecalculateNormals();
    after.vertices = moved;
    after.RecalculateNormals();
    std::vector<Vector3> deltas(base.vertices.size());
    for (size_t i = 0; i < deltas.size() && i < after.normals.size() && i < before.normals.size(); ++i)
        deltas[i] = after.normals[i] - before.normals[i];
    return deltas;
}

// A mesh given whole: "vertices" as flat x, y, z triples, "triangles" as vertex indices, and
// optionally "normals" (one triple per vertex; worked out from the faces when absent) and
// "colors" (one r, g, b, a quadruple per vertex, multiplied into the material's colour).
std::shared_ptr<Mesh> ReadTriangles(const json& doc, std::string& error) {
    auto refuse = [&error](const std::string& what) {
        error = what;
        return false;
    };
    auto numbers = [&](const char* key, std::vector<float>& out) {
        auto it = doc.find(key);
        if (it == doc.end()) return true;
        if (!it->is_array() || it->size() % 3 != 0) return refuse(std::string(key) + ": expected a list of x, y, z triples");
        for (const json& n : *it) {
            if (!n.is_number()) return refuse(std::string(key) + ": expected numbers");
            out.push_back(n.get<float>());
        }
        return true;
    };
    std::vector<float> positions, normals;
    if (!numbers("vertices", positions) || !numbers("normals", normals)) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    for (size_t i = 0; i + 2 < positions.size(); i += 3) mesh->vertices.emplace_back(positions[i], positions[i + 1], positions[i + 2]);
    if (!normals.empty()) {
        if (normals.size() != positions.size()) {
            refuse("normals: expected one triple per vertex");
            return nullptr;
        }
        for (size_t i = 0; i + 2 < normals.size(); i += 3) mesh->normals.emplace_back(normals[i], normals[i + 1], normals[i + 2]);
    }
    auto triangles = doc.find("triangles");
    if (triangles == doc.end() || !triangles->is_array() || triangles->size() % 3 != 0) {
        refuse("triangles: expected a list of vertex index triples");
        return nullptr;
    }
    std::vector<int> indices;
    for (const json& index : *triangles) {
        if (!index.is_number_integer() || index.get<int>() < 0 || index.get<size_t>() >= mesh->vertices.size()) {
            refuse("triangles: an index outside the vertices");
            return nullptr;
        }
        indices.push_back(index.get<int>());
    }
    if (auto colors = doc.find("colors"); colors != doc.end()) {
        if (!colors->is_array() || colors->size() != mesh->vertices.size() * 4) {
            refuse("colors: expected one r, g, b, a quadruple per vertex");
            return nullptr;
        }
        for (size_t i = 0; i < colors->size(); i += 4) {
            if (!(*colors)[i].is_number() || !(*colors)[i + 1].is_number() || !(*colors)[i + 2].is_number() || !(*colors)[i + 3].is_number()) {
                refuse("colors: expected numbers");
                return nullptr;
            }
            mesh->colors.emplace_back((*colors)[i].get<float>(), (*colors)[i + 1].get<float>(), (*colors)[i + 2].get<float>(),
                                      (*colors)[i + 3].get<float>());
        }
    }
    mesh->uv.assign(mesh->vertices.size(), Vector2());
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> MeshLoader::Load(const std::string& file, std::string& error) {
    auto doc = Json::ParseFile<json>(file, error);
    if (!doc) return nullptr;
    auto fail = [&](const std::string& what) {
        error = file + ": " + what;
        return nullptr;
    };
    if (!doc->is_object()) return fail("expected an object");
    std::shared_ptr<Mesh> mesh;
    if (doc->contains("vertices")) {
        std::string what;
        mesh = ReadTriangles(*doc, what);
        if (!mesh) return fail(what);
    } else {
        PrimitiveType type = PrimitiveType::None;
        auto primitive = doc->find("primitive");
        if (primitive != doc->end() && primitive->is_string()) ParsePrimitiveType(primitive->get<std::string>(), type);
        else if (primitive != doc->end() && primitive->is_number_integer()) type = static_cast<PrimitiveType>(primitive->get<int>());
        int sides = doc->value("sides", 6);
        auto shape = type == PrimitiveType::None ? nullptr : PrimitiveMesh::Get(type, sides);
        if (!shape) return fail("primitive: expected a built-in shape such as \"Sphere\"");
        mesh = std::make_shared<Mesh>(*shape);
    }
    mesh->name = std::filesystem::path(file).stem().string();
    if (mesh->normals.size() != mesh->vertices.size()) mesh->RecalculateNormals();
    if (auto shapes = doc->find("blendShapes"); shapes != doc->end()) {
        if (!shapes->is_array()) return fail("blendShapes: expected a list");
        for (size_t i = 0; i < shapes->size(); ++i) {
            const json& def = (*shapes)[i];
            std::string field = "blendShapes[" + std::to_string(i) + "]";
            if (!def.is_object() || !def.contains("name") || !def["name"].is_string())
                return fail(field + ".name: expected a name");
            ShapeRule rule;
            std::string what;
            if (!ReadRule(def, rule, what, field)) return fail(what);
            std::vector<Vector3> moved(mesh->vertices.size()), deltas(mesh->vertices.size());
            for (size_t v = 0; v < moved.size(); ++v) {
                moved[v] = rule.Moved(mesh->vertices[v], mesh->normals[v]);
                deltas[v] = moved[v] - mesh->vertices[v];
            }
            mesh->AddBlendShapeFrame(def["name"].get<std::string>(), std::move(deltas), NormalDeltas(*mesh, moved));
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace eng
