#pragma once
// Base of components that draw: materials (one per sub-mesh slot), shadow flags, bounds and
// whether any camera saw it in the last frame.
//
// material() / materials() give this renderer its own copies on first use (later changes touch
// only this object); sharedMaterial() / sharedMaterials change every user of the asset.
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera;

class Renderer : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;
    // Baked lighting: which lightmap the renderer samples (-1: none; nothing is baked yet) and
    // where in it (scale x, y, offset x, y).
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

    void VisitFields(FieldVisitor& f) override;

    std::shared_ptr<Material> sharedMaterial() const;
    void sharedMaterial(std::shared_ptr<Material> material);
    Material* material();
    void material(std::shared_ptr<Material> material) { sharedMaterial(std::move(material)); }
    std::vector<Material*> materials();

    // World-space box around what it draws.
    virtual Bounds bounds() const = 0;
    // Appends what it draws this frame, as seen from camera (null for shadow casting, where
    // camera-facing geometry faces the light's way as last built).
    virtual void CollectDraws(std::vector<DrawItem>& out, const Camera* camera) = 0;

    bool isVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The material of a slot; when unset, the given fallback or else the default material.
    std::shared_ptr<Material> SlotMaterial(size_t slot, std::shared_ptr<Material> fallback = nullptr) const;
    // A draw of mesh with this renderer's layer, sorting order and shadow flags.
    DrawItem MakeDraw(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, const Matrix4x4& localToWorld,
                      const Bounds& worldBounds) const;
    // One draw per sub-mesh of mesh placed by this object's transform, each with its slot's
    // material (sub-meshes past the last slot use the last one); nothing for an empty mesh.
    void AddMeshDraws(const std::shared_ptr<Mesh>& mesh, std::vector<DrawItem>& out) const;
    // World-space box of mesh placed by this object's transform; an empty box at the object's
    // position without a mesh. Kept until the transform's world matrix or the mesh's own box
    // changes, so a renderer that did not move costs a few compares per ask.
    Bounds MeshBounds(const Mesh* mesh) const;

private:
    // What the kept world box was made from: the world matrix's stamp and the mesh's box.
    struct KeptBounds {
        uint64_t worldStamp = 0;
        bool hasMesh = false;
        Bounds local;
        Bounds world;
    };
    mutable KeptBounds m_kept;
    std::vector<bool> m_instanced;  // slot already copied for this renderer
    bool m_visible = false;
};

}  // namespace eng
