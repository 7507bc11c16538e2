#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/RenderService.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

void Renderer::VisitFields(FieldVisitor& f) {
    f("materials", sharedMaterials);
    f("castShadows", castShadows);
    f("receiveShadows", receiveShadows);
    f("sortingOrder", sortingOrder);
}

void Renderer::OnEnable() { App::Current().Service<RenderService>().Register(this); }

void Renderer::OnDisable() {
    App::Current().Service<RenderService>().Unregister(this);
    // Cleared without a callback. After re-enabling, the renderer counts as unseen, so OnRender
    // announces it again once a camera sees it.
    m_visible = false;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::sharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(material);
    // The new material is shared again, so the next material() call must copy it rather than edit
    // the asset.
    if (!m_instanced.empty()) m_instanced[0] = false;
}

Material* Renderer::material() {
    // Ensures a slot exists, because front() on an empty list is undefined. The empty slot then
    // receives a copy of the default material.
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    return materials().front();
}

std::vector<Material*> Renderer::materials() {
    // Keeps the flags of existing slots; added slots start as not copied.
    m_instanced.resize(sharedMaterials.size(), false);
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials.size(); ++i) {
        if (!m_instanced[i]) {
            auto source = sharedMaterials[i] ? sharedMaterials[i] : Material::defaultMaterial();
            auto copy = std::make_shared<Material>(*source);
            copy->name = source->name + " (Instance)";
            // The copy replaces the shared material in the slot, so drawing picks it up too. The
            // returned raw pointers stay owned by the slots.
            sharedMaterials[i] = copy;
            m_instanced[i] = true;
        }
        out.push_back(sharedMaterials[i].get());
    }
    return out;
}

std::shared_ptr<Material> Renderer::SlotMaterial(size_t slot, std::shared_ptr<Material> fallback) const {
    if (slot < sharedMaterials.size() && sharedMaterials[slot]) return sharedMaterials[slot];
    return fallback ? fallback : Material::defaultMaterial();
}

DrawItem Renderer::MakeDraw(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                            const Matrix4x4& localToWorld, const Bounds& worldBounds) const {
    DrawItem item;
    item.mesh = std::move(mesh);
    item.material = std::move(material);
    item.localToWorld = localToWorld;
    item.worldBounds = worldBounds;
    item.layer = gameObject().layer();
    item.sortingOrder = sortingOrder;
    item.castShadows = castShadows;
    item.receiveShadows = receiveShadows;
    return item;
}

void Renderer::AddMeshDraws(const std::shared_ptr<Mesh>& mesh, std::vector<DrawItem>& out) const {
    if (!mesh || mesh->vertices.empty()) return;
    const Matrix4x4& world = transform().localToWorldMatrix();
    const Bounds box = MeshBounds(mesh.get());
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
        size_t slot = sharedMaterials.empty() ? 0 : std::min(static_cast<size_t>(sub), sharedMaterials.size() - 1);
        DrawItem item = MakeDraw(mesh, SlotMaterial(slot), world, box);
        item.subMesh = sub;
        out.push_back(std::move(item));
    }
}

namespace {

// Bit for bit: Vector3's == allows a small difference.
bool SameBox(const Bounds& a, const Bounds& b) {
    return a.center.x == b.center.x && a.center.y == b.center.y && a.center.z == b.center.z &&
           a.extents.x == b.extents.x && a.extents.y == b.extents.y && a.extents.z == b.extents.z;
}

}  // namespace

Bounds Renderer::MeshBounds(const Mesh* mesh) const {
    const uint64_t stamp = transform().worldMatrixStamp();
    const Bounds local = mesh ? mesh->bounds() : Bounds();
    if (stamp == m_kept.worldStamp && (mesh != nullptr) == m_kept.hasMesh && SameBox(local, m_kept.local))
        return m_kept.world;
    const Matrix4x4& world = transform().localToWorldMatrix();
    m_kept.worldStamp = stamp;
    m_kept.hasMesh = mesh != nullptr;
    m_kept.local = local;
    m_kept.world = mesh ? local.Transformed(world) : Bounds(transform().position(), Vector3::zero());
    return m_kept.world;
}

}  // namespace eng
