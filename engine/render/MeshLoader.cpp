#include "engine/render/MeshLoader.h"

#include <algorithm>
#include <future>

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/PrimitiveType.h"

namespace eng {
namespace {

using nlohmann::json;

bool ReadVector(const json& def, const char* key, Vector3& out, std::string& error, const std::string& field) {
    auto v = def.find(key);
    // A missing key counts as success and leaves the caller's default in out.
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
        // Without a region the rule applies in full everywhere.
        if (!hasRegion) return 1;
        float d = Vector3::Distance(v, center) / radius;
        if (d >= 1) return 0;
        float t = 1 - d;
        // Smoothstep, flat at both ends so the region leaves no crease at its rim. With radius
        // 0.25, a vertex 0.125 from the centre has t = 0.5 and moves half way; one at 0.1875 has t
        // = 0.25 and moves about 0.16 of the way.
        return t * t * (3 - 2 * t);
    }
    Vector3 Moved(const Vector3& v, const Vector3& n) const {
        // Scaling is about the mesh origin, not the region's centre. With scale [1.3, 0.6, 1.3]
        // alone, (0, 0.5, 0) goes to (0, 0.3, 0).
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
            // ReadVector has already written a more exact message when the centre is malformed;
            // this one covers a region that is not an object. The test relies on error being empty
            // on entry.
            if (error.empty()) error = field + ".region: expected {\"center\": [x, y, z], \"radius\": r}";
            return false;
        }
        auto radius = region->find("radius");
        // Falloff divides by the radius, so zero must be refused here. Unlike the centre, which
        // defaults to the origin, the radius is required.
        if (radius == region->end() || !radius->is_number() || radius->get<float>() <= 0) {
            error = field + ".region.radius: expected a radius above 0";
            return false;
        }
        rule.radius = radius->get<float>();
        rule.hasRegion = true;
    }
    return true;
}

// A blend shape as read: its name, each vertex's move and the moved positions.
struct ReadShape {
    std::string name;
    std::vector<Vector3> deltas;
    std::vector<Vector3> moved;
};

// Meshes this large work out their shapes' normals on a thread per shape.
constexpr size_t kThreadedNormalsVertices = 4096;

// Each shape's normals change by the difference between the normals of the moved surface and
// those of the unmoved one, both worked out from the triangles, so that a shape changes only
// what it bends (seams of the built-in shapes stay as they are). The shapes are added in order.
void AddShapes(Mesh& mesh, std::vector<ReadShape>& shapes) {
    if (shapes.empty()) return;
    const bool threaded = mesh.vertices.size() >= kThreadedNormalsVertices && shapes.size() > 1;
    const auto policy = threaded ? std::launch::async : std::launch::deferred;
    const Mesh& surface = mesh;
    auto unmovedNormals = std::async(policy, [&surface] { return surface.NormalsFor(surface.vertices); });
    std::vector<std::future<std::vector<Vector3>>> movedNormals;
    for (const ReadShape& shape : shapes)
        movedNormals.push_back(std::async(policy, [&surface, &shape] { return surface.NormalsFor(shape.moved); }));
    const std::vector<Vector3> before = unmovedNormals.get();
    std::vector<std::vector<Vector3>> after;
    for (auto& normals : movedNormals) after.push_back(normals.get());
    for (size_t s = 0; s < shapes.size(); ++s) {
        std::vector<Vector3> deltas(mesh.vertices.size());
        for (size_t i = 0; i < deltas.size() && i < after[s].size() && i < before.size(); ++i) deltas[i] = after[s][i] - before[i];
        mesh.AddBlendShapeFrame(shapes[s].name, std::move(shapes[s].deltas), std::move(deltas));
    }
}

// One of the document's lists of numbers: taken out whole at parse, or as the document's value
// holds it (anything but numbers in it, or a text the fast parser left to the library).
class NumberField {
public:
    NumberField(const json& doc, const JsonNumberLists& lists, const char* key) {
        if (auto taken = lists.find(key); taken != lists.end()) m_taken = &taken->second;
        else if (auto it = doc.find(key); it != doc.end()) m_value = &*it;
    }
    bool present() const { return m_taken || m_value; }
    bool isList() const { return m_taken || (m_value && m_value->is_array()); }
    size_t size() const { return m_taken ? m_taken->values.size() : m_value->size(); }
    bool IsNumber(size_t i) const { return m_taken || (*m_value)[i].is_number(); }
    bool IsWhole(size_t i) const { return m_taken ? m_taken->IsWhole(i) : (*m_value)[i].is_number_integer(); }
    double At(size_t i) const { return m_taken ? m_taken->values[i] : (*m_value)[i].get<double>(); }
    float Float(size_t i) const { return m_taken ? static_cast<float>(m_taken->values[i]) : (*m_value)[i].get<float>(); }

private:
    const JsonNumberList* m_taken = nullptr;
    const json* m_value = nullptr;
};

// The document's fields that are long lists of numbers, read without a value per number.
const std::vector<std::string>& NumberListKeys() {
    static const std::vector<std::string> keys{"vertices", "normals", "colors", "triangles", "boneIndices", "boneWeights"};
    return keys;
}

// A mesh given whole: "vertices" as flat x, y, z triples, "triangles" as vertex indices, and
// optionally "normals" (one triple per vertex; worked out from the faces when absent) and
// "colors" (one r, g, b, a quadruple per vertex, multiplied into the material's colour).
std::shared_ptr<Mesh> ReadTriangles(const json& doc, const JsonNumberLists& lists, std::string& error) {
    auto refuse = [&error](const std::string& what) {
        error = what;
        return false;
    };
    auto triples = [&](const char* key, std::vector<Vector3>& out) {
        NumberField field(doc, lists, key);
        if (!field.present()) return true;
        if (!field.isList() || field.size() % 3 != 0) return refuse(std::string(key) + ": expected a list of x, y, z triples");
        for (size_t i = 0; i < field.size(); ++i)
            if (!field.IsNumber(i)) return refuse(std::string(key) + ": expected numbers");
        out.reserve(field.size() / 3);
        for (size_t i = 0; i < field.size(); i += 3) out.emplace_back(field.Float(i), field.Float(i + 1), field.Float(i + 2));
        return true;
    };
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> normals;
    if (!triples("vertices", mesh->vertices) || !triples("normals", normals)) return nullptr;
    if (!normals.empty()) {
        if (normals.size() != mesh->vertices.size()) {
            refuse("normals: expected one triple per vertex");
            return nullptr;
        }
        mesh->normals = std::move(normals);
    }
    NumberField triangles(doc, lists, "triangles");
    if (!triangles.isList() || triangles.size() % 3 != 0) {
        refuse("triangles: expected a list of vertex index triples");
        return nullptr;
    }
    std::vector<int> indices;
    indices.reserve(triangles.size());
    const double vertexCount = static_cast<double>(mesh->vertices.size());
    for (size_t i = 0; i < triangles.size(); ++i) {
        if (!triangles.IsWhole(i) || triangles.At(i) < 0 || triangles.At(i) >= vertexCount) {
            refuse("triangles: an index outside the vertices");
            return nullptr;
        }
        indices.push_back(static_cast<int>(triangles.At(i)));
    }
    if (NumberField colors(doc, lists, "colors"); colors.present()) {
        if (!colors.isList() || colors.size() != mesh->vertices.size() * 4) {
            refuse("colors: expected one r, g, b, a quadruple per vertex");
            return nullptr;
        }
        mesh->colors.reserve(mesh->vertices.size());
        for (size_t i = 0; i < colors.size(); i += 4) {
            if (!colors.IsNumber(i) || !colors.IsNumber(i + 1) || !colors.IsNumber(i + 2) || !colors.IsNumber(i + 3)) {
                refuse("colors: expected numbers");
                return nullptr;
            }
            mesh->colors.emplace_back(colors.Float(i), colors.Float(i + 1), colors.Float(i + 2), colors.Float(i + 3));
        }
    }
    mesh->uv.assign(mesh->vertices.size(), Vector2());
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

bool Refuse(std::string& error, std::string what) {
    error = std::move(what);
    return false;
}

// A shape given as the moves of some vertices: "indices" (the vertices moved) and "deltas" (one
// x, y, z triple for each of them).
bool ReadDeltas(const json& def, std::vector<Vector3>& deltas, std::string& error) {
    const json& moves = def["deltas"];
    auto indices = def.find("indices");
    if (indices == def.end() || !indices->is_array()) return Refuse(error, "indices: expected the list of vertices the shape moves");
    if (!moves.is_array() || moves.size() != indices->size() * 3) return Refuse(error, "deltas: expected one x, y, z triple per index");
    for (size_t i = 0; i < indices->size(); ++i) {
        const json& index = (*indices)[i];
        if (!index.is_number_integer() || index.get<long long>() < 0 || index.get<size_t>() >= deltas.size())
            return Refuse(error, "indices: a vertex outside the mesh");
        if (!moves[i * 3].is_number() || !moves[i * 3 + 1].is_number() || !moves[i * 3 + 2].is_number())
            return Refuse(error, "deltas: expected numbers");
        deltas[index.get<size_t>()] = Vector3(moves[i * 3].get<float>(), moves[i * 3 + 1].get<float>(), moves[i * 3 + 2].get<float>());
    }
    return true;
}

// A skinned mesh's bones and weights: "bones" as {"path", "bindPose": 16 numbers, column by
// column}, "boneIndices" and "boneWeights" as four per vertex. Weights are scaled to sum to 1.
bool ReadSkin(const json& doc, const JsonNumberLists& lists, Mesh& mesh, std::string& error) {
    auto bones = doc.find("bones");
    NumberField indices(doc, lists, "boneIndices"), weights(doc, lists, "boneWeights");
    const bool hasIndices = indices.present(), hasWeights = weights.present();
    if (bones == doc.end()) {
        if (hasIndices || hasWeights) return Refuse(error, "boneIndices, boneWeights: given without bones");
        return true;
    }
    if (!bones->is_array() || bones->empty()) return Refuse(error, "bones: expected a list of {\"path\", \"bindPose\"}");
    for (size_t b = 0; b < bones->size(); ++b) {
        const json& def = (*bones)[b];
        const std::string field = "bones[" + std::to_string(b) + "]";
        if (!def.is_object() || !def.contains("path") || !def["path"].is_string() || def["path"].get<std::string>().empty())
            return Refuse(error, field + ".path: expected the bone's path");
        MeshBone bone{def["path"].get<std::string>(), Matrix4x4::identity()};
        if (auto pose = def.find("bindPose"); pose != def.end()) {
            if (!pose->is_array() || pose->size() != 16 || !std::all_of(pose->begin(), pose->end(), [](const json& x) { return x.is_number(); }))
                return Refuse(error, field + ".bindPose: expected 16 numbers");
            for (int i = 0; i < 16; ++i) bone.bindPose[i] = (*pose)[static_cast<size_t>(i)].get<float>();
        }
        mesh.bones.push_back(std::move(bone));
    }
    const size_t expected = mesh.vertices.size() * 4;
    if (!indices.isList() || indices.size() != expected) return Refuse(error, "boneIndices: expected four bone indices per vertex");
    if (!weights.isList() || weights.size() != expected) return Refuse(error, "boneWeights: expected four weights per vertex");
    const double boneCount = static_cast<double>(mesh.bones.size());
    mesh.boneWeights.resize(mesh.vertices.size());
    for (size_t v = 0; v < mesh.vertices.size(); ++v) {
        BoneWeight& w = mesh.boneWeights[v];
        float sum = 0;
        for (size_t k = 0; k < 4; ++k) {
            const size_t at = v * 4 + k;
            if (!indices.IsWhole(at) || indices.At(at) < 0 || indices.At(at) >= boneCount)
                return Refuse(error, "boneIndices: vertex " + std::to_string(v) + " names a bone outside bones");
            if (!weights.IsNumber(at) || weights.Float(at) < 0)
                return Refuse(error, "boneWeights: vertex " + std::to_string(v) + ": expected weights of 0 or more");
            w.boneIndex[k] = static_cast<int>(indices.At(at));
            w.weight[k] = weights.Float(at);
            sum += w.weight[k];
        }
        if (sum <= 0) return Refuse(error, "boneWeights: vertex " + std::to_string(v) + " has no weight");
        for (float& x : w.weight) x /= sum;
    }
    return true;
}

}  // namespace

std::shared_ptr<Mesh> MeshLoader::Load(const std::string& file, std::string& error) {
    JsonNumberLists lists;
    auto doc = Json::ParseFile<json>(file, error, NumberListKeys(), lists);
    if (!doc) return nullptr;
    auto fail = [&](const std::string& what) {
        error = file + ": " + what;
        return nullptr;
    };
    if (!doc->is_object()) return fail("expected an object");
    std::shared_ptr<Mesh> mesh;
    if (NumberField(*doc, lists, "vertices").present()) {
        std::string what;
        mesh = ReadTriangles(*doc, lists, what);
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
    if (std::string what; !ReadSkin(*doc, lists, *mesh, what)) return fail(what);
    if (mesh->normals.size() != mesh->vertices.size()) mesh->RecalculateNormals();
    if (auto shapes = doc->find("blendShapes"); shapes != doc->end()) {
        if (!shapes->is_array()) return fail("blendShapes: expected a list");
        std::vector<ReadShape> read;
        for (size_t i = 0; i < shapes->size(); ++i) {
            const json& def = (*shapes)[i];
            std::string field = "blendShapes[" + std::to_string(i) + "]";
            if (!def.is_object() || !def.contains("name") || !def["name"].is_string())
                return fail(field + ".name: expected a name");
            std::vector<Vector3> moved(mesh->vertices.size()), deltas(mesh->vertices.size());
            std::string what;
            if (def.contains("deltas")) {
                if (!ReadDeltas(def, deltas, what)) return fail(field + "." + what);
                for (size_t v = 0; v < moved.size(); ++v) moved[v] = mesh->vertices[v] + deltas[v];
            } else {
                ShapeRule rule;
                if (!ReadRule(def, rule, what, field)) return fail(what);
                for (size_t v = 0; v < moved.size(); ++v) {
                    moved[v] = rule.Moved(mesh->vertices[v], mesh->normals[v]);
                    deltas[v] = moved[v] - mesh->vertices[v];
                }
            }
            read.push_back({def["name"].get<std::string>(), std::move(deltas), std::move(moved)});
        }
        AddShapes(*mesh, read);
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace eng
