/*
 * Generates the geometry of the built-in shapes. The Build functions make a new mesh on each call:
 * they add vertices to a MeshBuilder, join them by index and end with Finish. The named getters
 * pass a builder with fixed sizes to Cached, which runs it on the first request and returns the
 * same mesh afterwards; Get chooses a getter from an enum value. Vertices are doubled where a
 * normal or texture coordinate has to jump, such as at hard edges and where a ring closes on
 * itself.
 */
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/math/Mathf.h"

namespace eng {
namespace {

constexpr float kTau = 6.28318530718f;

// Collects vertices and triangles; every triangle is wound so that it faces along its vertices'
// normals, which builders always give pointing out of the surface.
class MeshBuilder {
public:
    // Returns the new vertex's index for use in Triangle. The normal may have any nonzero length,
    // since it is scaled to 1 here.
    int Add(const Vector3& position, const Vector3& normal, const Vector2& uv) {
        m_mesh->vertices.push_back(position);
        m_mesh->normals.push_back(normal.normalized());
        m_mesh->uv.push_back(uv);
        return static_cast<int>(m_mesh->vertices.size()) - 1;
    }
    // The three vertices must have been added already, because their positions and normals decide
    // the winding.
    void Triangle(int a, int b, int c) {
        const auto& v = m_mesh->vertices;
        const auto& n = m_mesh->normals;
        auto ia = static_cast<size_t>(a), ib = static_cast<size_t>(b), ic = static_cast<size_t>(c);
        Vector3 face = Vector3::Cross(v[ib] - v[ia], v[ic] - v[ia]);
        // Swapping two corners reverses the winding, so callers can list them in either direction.
        // Corners (0,0,0), (1,0,0), (0,1,0) give a face along +z; with normals along -z the dot
        // product is negative and the order becomes a, c, b.
        if (Vector3::Dot(face, n[ia] + n[ib] + n[ic]) < 0.0f) std::swap(b, c);
        m_indices.insert(m_indices.end(), {a, b, c});
    }
    // The corners must follow the outline, since the quad is split along a-c; a crossed order
    // would make the halves overlap.
    void QuadFace(int a, int b, int c, int d) {  // a-b-c-d around the quad
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the mesh and indices out, so the builder is spent and must not be used again: a later
    // Add would go through a null pointer.
    std::unique_ptr<Mesh> Finish(const char* name) {
        m_mesh->name = name;
        m_mesh->SetTriangles(std::move(m_indices));
        return std::move(m_mesh);
    }

private:
    std::unique_ptr<Mesh> m_mesh = std::make_unique<Mesh>();
    std::vector<int> m_indices;
};

// Angle 0 lies on +z and a quarter turn on +x, which puts corner 0 of a prism on +z.
Vector3 OnCircle(float angle, float radius, float y) { return {std::sin(angle) * radius, y, std::cos(angle) * radius}; }

// A flat disc at height y facing up or down.
void AddCap(MeshBuilder& b, int segments, float radius, float y, bool up, float angleOffset = 0.0f) {
    Vector3 normal = up ? Vector3::up() : Vector3::down();
    int centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
    std::vector<int> rim;
    for (int i = 0; i <= segments; ++i) {
        float a = kTau * static_cast<float>(i) / static_cast<float>(segments) + angleOffset;
        Vector3 p = OnCircle(a, radius, y);
        // Maps the disc into the unit square of the texture: x = -radius gives 0 and x = radius
        // gives 1. The radius must not be zero.
        rim.push_back(b.Add(p, normal, {0.5f + p.x / (2 * radius), 0.5f + p.z / (2 * radius)}));
    }
    for (int i = 0; i < segments; ++i) b.Triangle(centre, rim[static_cast<size_t>(i)], rim[static_cast<size_t>(i) + 1]);
}

// Triangles of rings of (segments + 1) vertices from the bottom pole to the top pole, leaving out
// the flat triangles at the poles, where a ring has shrunk to one point.
void PoleToPoleTriangles(MeshBuilder& b, int rings, int segments) {
    for (int j = 0; j + 1 < rings; ++j)
        for (int i = 0; i < segments; ++i) {
            // a is on the lower ring and c directly above it. With 24 segments a ring has 25
            // vertices, so j = 1, i = 2 gives a = 27 and c = 52.
            int a = j * (segments + 1) + i, c = a + segments + 1;
            // In the lowest band a and a + 1 are the same point, so this half would have no area;
            // in the top band the same holds for c and c + 1 in the other half.
            if (j > 0) b.Triangle(a, a + 1, c + 1);
            if (j + 2 < rings) b.Triangle(a, c + 1, c);
        }
}

// Keeps one mesh per type and side count for the life of the program. The lock is held while
// building, so threads asking at once share a single result, and build must not call back into
// Cached, because the mutex is not recursive.
std::shared_ptr<Mesh> Cached(PrimitiveType type, int sides, std::unique_ptr<Mesh> (*build)(int)) {
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::shared_ptr<Mesh>> cache;
    std::lock_guard lock(mutex);
    auto key = std::make_pair(static_cast<int>(type), sides);
    auto& slot = cache[key];
    if (!slot) {
        slot = std::shared_ptr<Mesh>(build(sides));
        // The side count is part of a prism's path, so each variant has its own: "builtin:Prism6",
        // but plain "builtin:Cube".
        slot->assetPath(std::string("builtin:") + PrimitiveTypeName(type) + (type == PrimitiveType::Prism ? std::to_string(sides) : ""));
    }
    return slot;
}

}  // namespace

// The match is exact, including case. On failure type keeps its old value, and "None" counts as
// unknown here although PrimitiveTypeName returns it.
bool ParsePrimitiveType(const std::string& name, PrimitiveType& type) {
    static const std::pair<const char*, PrimitiveType> kNames[] = {
        {"Cube", PrimitiveType::Cube},         {"Sphere", PrimitiveType::Sphere}, {"Capsule", PrimitiveType::Capsule},
        {"Cylinder", PrimitiveType::Cylinder}, {"Plane", PrimitiveType::Plane},   {"Quad", PrimitiveType::Quad},
        {"Cone", PrimitiveType::Cone},         {"Prism", PrimitiveType::Prism},
    };
    for (const auto& [n, t] : kNames)
        if (name == n) {
            type = t;
            return true;
        }
    return false;
}

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
        case PrimitiveType::Cone: return "Cone";
        case PrimitiveType::Prism: return "Prism";
        case PrimitiveType::None: return "None";
    }
    // Reached by numbers outside the enum, such as one cast from an integer.
    return "None";
}

// Returns null for None and for values outside the enum; sides matters just for Prism.
std::shared_ptr<Mesh> PrimitiveMesh::Get(PrimitiveType type, int sides) {
    switch (type) {
        case PrimitiveType::Cube: return Cube();
        case PrimitiveType::Sphere: return Sphere();
        case PrimitiveType::Capsule: return Capsule();
        case PrimitiveType::Cylinder: return Cylinder();
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Quad: return Quad();
        case PrimitiveType::Cone: return Cone();
        case PrimitiveType::Prism: return Prism(sides);
        case PrimitiveType::None: return nullptr;
    }
    return nullptr;
}

std::shared_ptr<Mesh> PrimitiveMesh::Cube() {
    return Cached(PrimitiveType::Cube, 0, [](int) { return BuildBox(Vector3::one()); });
}
std::shared_ptr<Mesh> PrimitiveMesh::Sphere() {
    return Cached(PrimitiveType::Sphere, 0, [](int) { return BuildSphere(24, 16, 0.5f); });
}
std::shared_ptr<Mesh> PrimitiveMesh::Capsule() {
    return Cached(PrimitiveType::Capsule, 0, [](int) { return BuildCapsule(24, 0.5f, 2.0f); });
}
std::shared_ptr<Mesh> PrimitiveMesh::Cylinder() {
    return Cached(PrimitiveType::Cylinder, 0, [](int) { return BuildCylinder(24, 0.5f, 2.0f); });
}
std::shared_ptr<Mesh> PrimitiveMesh::Cone() {
    return Cached(PrimitiveType::Cone, 0, [](int) { return BuildCone(24, 0.5f, 1.0f); });
}
std::shared_ptr<Mesh> PrimitiveMesh::Plane() {
    return Cached(PrimitiveType::Plane, 0, [](int) { return BuildPlane(10.0f, 10); });
}
std::shared_ptr<Mesh> PrimitiveMesh::Quad() {
    return Cached(PrimitiveType::Quad, 0, [](int) { return BuildQuad(); });
}
std::shared_ptr<Mesh> PrimitiveMesh::Prism(int sides) {
    // Clamped before it becomes the cache key, so requests for 1, 2 and 3 sides share one mesh, as
    // do 128 and 200.
    sides = std::clamp(sides, 3, 128);
    return Cached(PrimitiveType::Prism, sides, [](int n) { return BuildPrism(n, 0.5f, 1.0f); });
}

// Gives each face four vertices of its own, 24 in all, so that normals stay flat across the edges.
std::unique_ptr<Mesh> PrimitiveMesh::BuildBox(const Vector3& size) {
    MeshBuilder b;
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            Vector3 n = axes[axis] * sign;
            // The other two axes in cyclic order span the face: for up they are forward and right.
            Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            // Scaling by the half size keeps just the component along the normal: size (2, 4, 6)
            // with n up gives (0, 2, 0).
            Vector3 centre = Vector3::Scale(n, h);
            Vector3 du = Vector3::Scale(u, h), dv = Vector3::Scale(v, h);
            int a = b.Add(centre - du - dv, n, {0, 0});
            int c1 = b.Add(centre + du - dv, n, {1, 0});
            int c2 = b.Add(centre + du + dv, n, {1, 1});
            int d = b.Add(centre - du + dv, n, {0, 1});
            // The same corner order serves both signs, because the builder turns the triangles of
            // the opposite face around.
            b.QuadFace(a, c1, c2, d);
        }
    }
    return b.Finish("Cube");
}

std::unique_ptr<Mesh> PrimitiveMesh::BuildSphere(int lon, int lat, float radius) {
    MeshBuilder b;
    for (int j = 0; j <= lat; ++j) {
        float v = static_cast<float>(j) / static_cast<float>(lat);
        float polar = v * kTau * 0.5f;  // 0 at the bottom pole, pi at the top
        float y = -std::cos(polar) * radius, ring = std::sin(polar) * radius;
        for (int i = 0; i <= lon; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(lon);
            Vector3 p = OnCircle(u * kTau, ring, y);
            // The sphere is centred on the origin, so a vertex's position also serves as its
            // normal.
            b.Add(p, p.sqrMagnitude() > 0 ? p : Vector3(0, y, 0), {u, v});
        }
    }
    // Both poles count as rings, hence lat + 1.
    PoleToPoleTriangles(b, lat + 1, lon);
    return b.Finish("Sphere");
}

std::unique_ptr<Mesh> PrimitiveMesh::BuildCylinder(int segments, float radius, float height) {
    MeshBuilder b;
    float h = height * 0.5f;
    for (int i = 0; i <= segments; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(segments);
        Vector3 n = OnCircle(u * kTau, 1.0f, 0.0f);
        b.Add(OnCircle(u * kTau, radius, -h), n, {u, 0});
        b.Add(OnCircle(u * kTau, radius, h), n, {u, 1});
    }
    // Side vertices alternate bottom and top, so segment 0 uses 0, 2, 3, 1: bottom, next bottom,
    // next top, top.
    for (int i = 0; i < segments; ++i) b.QuadFace(2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1);
    AddCap(b, segments, radius, h, true);
    AddCap(b, segments, radius, -h, false);
    return b.Finish("Cylinder");
}

// Builds a sphere cut at its equator, with the halves moved apart by body. The equator ring is
// added twice, and the band between the copies forms the straight side.
std::unique_ptr<Mesh> PrimitiveMesh::BuildCapsule(int segments, float radius, float height) {
    MeshBuilder b;
    const int half = std::max(2, segments / 4);  // rings per hemisphere
    // Half the length of the straight part: 0.5 for height 2 and radius 0.5. A height below twice
    // the radius gives 0, so the result is a sphere taller than asked for.
    const float body = std::max(0.0f, height * 0.5f - radius);
    const int rows = 2 * half + 2;               // rings from bottom pole to top pole
    for (int j = 0; j < rows; ++j) {
        bool top = j > half;
        // With 24 segments half is 6 and there are 14 rows; rows 6 and 7 both give k = 6, the
        // equator, one shifted down and the other up.
        int k = top ? j - 1 : j;                 // ring index on the sphere 0..2*half
        float polar = static_cast<float>(k) / static_cast<float>(2 * half) * kTau * 0.5f;
        float y = -std::cos(polar), ring = std::sin(polar);
        float offset = top ? body : -body;
        // Follows the row number, not the height, so the straight side covers just one thirteenth
        // of the texture with 14 rows.
        float v = static_cast<float>(j) / static_cast<float>(rows - 1);
        for (int i = 0; i <= segments; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(segments);
            Vector3 n = OnCircle(u * kTau, ring, y);
            Vector3 p = n * radius + Vector3(0, offset, 0);
            b.Add(p, n.sqrMagnitude() > 0 ? n : Vector3(0, y, 0), {u, v});
        }
    }
    PoleToPoleTriangles(b, rows, segments);
    return b.Finish("Capsule");
}

std::unique_ptr<Mesh> PrimitiveMesh::BuildCone(int segments, float radius, float height) {
    MeshBuilder b;
    float h = height * 0.5f;
    // Height must not be zero. For radius 0.5 and height 1 the slope is 0.5: a normal of 1 outward
    // and 0.5 up is perpendicular to a side running 0.5 outward and 1 down.
    float slope = radius / height;  // the side normal tilts up by the cone's slope
    for (int i = 0; i < segments; ++i) {
        float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
        float am = (a0 + a1) * 0.5f;
        // Neighbouring segments get equal normals along their common edge, so the side shades
        // smoothly. The tip has no single normal, so each segment adds its own tip vertex with the
        // normal of its middle angle.
        Vector3 n0 = OnCircle(a0, 1.0f, slope), n1 = OnCircle(a1, 1.0f, slope), nm = OnCircle(am, 1.0f, slope);
        int p0 = b.Add(OnCircle(a0, radius, -h), n0, {static_cast<float>(i) / static_cast<float>(segments), 0});
        int p1 = b.Add(OnCircle(a1, radius, -h), n1, {static_cast<float>(i + 1) / static_cast<float>(segments), 0});
        int tip = b.Add({0, h, 0}, nm, {(static_cast<float>(i) + 0.5f) / static_cast<float>(segments), 1});
        b.Triangle(p0, p1, tip);
    }
    AddCap(b, segments, radius, -h, false);
    return b.Finish("Cone");
}

std::unique_ptr<Mesh> PrimitiveMesh::BuildPlane(float size, int cells) {
    MeshBuilder b;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(cells), v = static_cast<float>(j) / static_cast<float>(cells);
            b.Add({(u - 0.5f) * size, 0, (v - 0.5f) * size}, Vector3::up(), {u, v});
        }
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            // Rows are cells + 1 vertices long: with 10 cells, j = 2 and i = 3 give a = 25, and
            // the other corners are 26, 37 and 36.
            int a = j * (cells + 1) + i;
            b.QuadFace(a, a + 1, a + cells + 2, a + cells + 1);
        }
    return b.Finish("Plane");
}

// One-sided: both triangles face along the back normal, and no second pair is added for the other
// side.
std::unique_ptr<Mesh> PrimitiveMesh::BuildQuad() {
    MeshBuilder b;
    Vector3 n = Vector3::back();
    int a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    int c1 = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    int c2 = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    int d = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    b.QuadFace(a, c1, c2, d);
    return b.Finish("Quad");
}

std::unique_ptr<Mesh> PrimitiveMesh::BuildPrism(int sides, float radius, float height) {
    MeshBuilder b;
    float h = height * 0.5f;
    for (int i = 0; i < sides; ++i) {
        float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
        // All four corners share the normal of the side's middle angle, 30 degrees for the first
        // side of a hexagon, which keeps the side flat and its edges hard.
        Vector3 n = OnCircle((a0 + a1) * 0.5f, 1.0f, 0.0f);  // flat side
        float u0 = static_cast<float>(i) / static_cast<float>(sides), u1 = static_cast<float>(i + 1) / static_cast<float>(sides);
        int p0 = b.Add(OnCircle(a0, radius, -h), n, {u0, 0});
        int p1 = b.Add(OnCircle(a1, radius, -h), n, {u1, 0});
        int p2 = b.Add(OnCircle(a1, radius, h), n, {u1, 1});
        int p3 = b.Add(OnCircle(a0, radius, h), n, {u0, 1});
        b.QuadFace(p0, p1, p2, p3);
    }
    AddCap(b, sides, radius, h, true);
    AddCap(b, sides, radius, -h, false);
    // Just the name changes from 32 sides on; the sides keep their flat normals.
    return b.Finish(sides >= 32 ? "Circle" : "Prism");
}

}  // namespace eng
