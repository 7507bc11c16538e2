#pragma once
// A one-shot repair: fills the missing meshes of one hierarchy (NewTrans) from a same-named one
// (OldTrans) on the next frame while CanEdit. A direct child without a mesh takes the mesh of
// the first old child of its name; a child with a mesh but with children of its own has each
// mesh-less grandchild filled from the old namesake's child at the same index (by position, not
// by name; an index the old child does not have is skipped).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace cat {

class EditMesh : public eng::Behaviour {
    PAW_COMPONENT(EditMesh)
    eng::Ref<eng::Transform> OldTrans;
    eng::Ref<eng::Transform> NewTrans;
    std::vector<eng::Ref<eng::Transform>> OldTransList;
    std::vector<eng::Ref<eng::Transform>> NewTransList;
    bool CanEdit = false;
    int32_t Filled = 0;  // meshes filled so far (the inspector shows it)

    void VisitFields(eng::FieldVisitor& f) override;
    void Repair();

protected:
    void Update() override;

private:
    static void Children(const eng::Ref<eng::Transform>& root, std::vector<eng::Ref<eng::Transform>>& list);
    eng::Transform* FirstOldNamed(const std::string& name) const;
    bool FillFrom(eng::Transform& target, eng::Transform* source);
};

}  // namespace cat
