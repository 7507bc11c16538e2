#include "engine/nav/NavGeometry.h"

#include <algorithm>

#include "engine/nav/OffMeshLink.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {

// The convex hull of points in the x-z plane, counter-clockwise (monotone chain).
std::vector<float> Footprint(const Vector3 corners[8]) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 8; ++i) points.emplace_back(corners[i].x, corners[i].z);
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    auto cross = [](auto o, auto a, auto b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<float, float>> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    std::vector<float> flat;
    for (auto& [x, z] : hull) flat.insert(flat.end(), {x, z});
    return flat;
}

void Mix(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

// The world corners of a collider's local box (centre and size in the object's space).
void BoxCorners(const Transform& transform, const Vector3& center, const Vector3& size, Vector3 out[8]) {
    const Matrix4x4 toWorld = transform.localToWorldMatrix();
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{center.x + size.x * ((i & 1) ? 0.5f : -0.5f), center.y + size.y * ((i & 2) ? 0.5f : -0.5f),
                            center.z + size.z * ((i & 4) ? 0.5f : -0.5f)};
        out[i] = toWorld.MultiplyPoint3x4(local);
    }
}

bool TakesPart(const Collider& collider) {
    if (!collider.enabled() || collider.isTrigger) return false;
    if (dynamic_cast<const CharacterController*>(&collider)) return false;
    return collider.attachedRigidbody() == nullptr;  // bodies move: only static colliders shape the mesh
}

void AddCollider(NavGeometry& geometry, const Collider& collider, bool ground) {
    const ColliderShape shape = collider.Shape();
    Vector3 corners[8];
    switch (shape.kind) {
        case ShapeKind::Box: BoxCorners(collider.transform(), shape.center, shape.size, corners); break;
        case ShapeKind::Sphere:
            BoxCorners(collider.transform(), shape.center, Vector3::one() * (2 * shape.radius), corners);
            break;
        case ShapeKind::Capsule: {
            Vector3 size = Vector3::one() * (2 * shape.radius);
            size[std::clamp(shape.direction, 0, 2)] = std::max(shape.height, 2 * shape.radius);
            BoxCorners(collider.transform(), shape.center, size, corners);
            break;
        }
        case ShapeKind::Mesh: {
            if (!shape.vertices || !shape.triangles) return;
            const Matrix4x4 toWorld = collider.transform().localToWorldMatrix();
            const auto& v = *shape.vertices;
            const auto& t = *shape.triangles;
            for (size_t i = 0; i + 2 < t.size(); i += 3) {
                const auto at = [&](int32_t index) { return toWorld.MultiplyPoint3x4(v[static_cast<size_t>(index)]); };
                Vector3 a = at(t[i]), b = at(t[i + 1]), c = at(t[i + 2]);
                // Ground meshes count from either side: a face turned down is walked on from above.
                if (ground && Vector3::Cross(b - a, c - a).y < 0) std::swap(b, c);
                geometry.AddTriangle(a, b, c, ground);
            }
            return;
        }
        case ShapeKind::None: return;
    }
    geometry.AddBox(corners, ground);
}

}  // namespace

int32_t NavGeometry::AddVertex(const Vector3& v) {
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return static_cast<int32_t>(vertices.size() / 3 - 1);
}

void NavGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool ground) {
    const int32_t ia = AddVertex(a), ib = AddVertex(b), ic = AddVertex(c);
    triangles.insert(triangles.end(), {ia, ib, ic});
    walkable.push_back(ground ? 1 : 0);
}

void NavGeometry::AddBox(const Vector3 corners[8], bool ground) {
    // Faces as corner quads; each is turned so that its normal points away from the box's centre.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    Vector3 center;
    for (int i = 0; i < 8; ++i) center += corners[i] * 0.125f;
    for (const auto& face : kFaces) {
        const Vector3 &a = corners[face[0]], &b = corners[face[1]], &c = corners[face[2]], &d = corners[face[3]];
        const Vector3 outward = (a + b + c + d) * 0.25f - center;
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) >= 0) {
            AddTriangle(a, b, c, ground);
            AddTriangle(a, c, d, ground);
        } else {
            AddTriangle(a, c, b, ground);
            AddTriangle(a, d, c, ground);
        }
    }
    if (ground) return;
    NavVolume volume;
    volume.footprint = Footprint(corners);
    volume.minY = volume.maxY = corners[0].y;
    for (int i = 1; i < 8; ++i) {
        volume.minY = std::min(volume.minY, corners[i].y);
        volume.maxY = std::max(volume.maxY, corners[i].y);
    }
    if (volume.footprint.size() >= 6) volumes.push_back(std::move(volume));
}

uint64_t NavGeometry::Fingerprint(const NavBakeSettings& settings) const {
    uint64_t hash = 14695981039346656037ull;
    const float s[] = {settings.agentRadius, settings.agentHeight, settings.stepHeight,
                       settings.maxSlope,    settings.cellSize,    settings.cellHeight};
    Mix(hash, s, sizeof s);
    Mix(hash, vertices.data(), vertices.size() * sizeof(float));
    Mix(hash, triangles.data(), triangles.size() * sizeof(int32_t));
    Mix(hash, walkable.data(), walkable.size());
    for (const NavVolume& v : volumes) {
        Mix(hash, v.footprint.data(), v.footprint.size() * sizeof(float));
        Mix(hash, &v.minY, sizeof v.minY);
        Mix(hash, &v.maxY, sizeof v.maxY);
    }
    for (const NavLink& link : links) {
        const float p[] = {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z};
        Mix(hash, p, sizeof p);
        const uint8_t both = link.biDirectional ? 1 : 0;
        Mix(hash, &both, 1);
    }
    return hash;
}

NavGeometry NavGeometry::FromScene(const Scene& scene, int32_t walkableLayerMask) {
    NavGeometry geometry;
    for (const auto& object : scene.objects()) {
        if (object->IsDestroyRequested() || !object->activeInHierarchy()) continue;
        const bool ground = LayerMask::Contains(walkableLayerMask, object->layer());
        for (Collider* collider : object->GetComponents<Collider>())
            if (TakesPart(*collider)) AddCollider(geometry, *collider, ground);
        for (OffMeshLink* link : object->GetComponents<OffMeshLink>()) {
            NavLink baked;
            if (link->enabled() && link->Endpoints(baked)) geometry.links.push_back(baked);
        }
    }
    return geometry;
}

}  // namespace eng
