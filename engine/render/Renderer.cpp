#include "engine/render/Renderer.h"

#include "engine/render/RenderService.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"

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
    m_visible = false;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::sharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(material);
    if (!m_instanced.empty()) m_instanced[0] = false;
}

Material* Renderer::material() {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    return materials().front();
}

std::vector<Material*> Renderer::materials() {
    m_instanced.resize(sharedMaterials.size(), false);
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials.size(); ++i) {
        if (!m_instanced[i]) {
            auto source = sharedMaterials[i] ? sharedMaterials[i] : Material::defaultMaterial();
            auto copy = std::make_shared<Material>(*source);
            copy->name = source->name + " (Instance)";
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

}  // namespace eng
