#include "game/world/EditMesh.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace cat {

namespace {
eng::MeshFilter* MissingMesh(eng::Transform& t) {
    auto* filter = t.gameObject().GetComponent<eng::MeshFilter>();
    return filter && !filter->current() ? filter : nullptr;
}
}  // namespace

void EditMesh::VisitFields(eng::FieldVisitor& f) {
    f("OldTrans", OldTrans);
    f("NewTrans", NewTrans);
    f("OldTransList", OldTransList);
    f("NewTransList", NewTransList);
    f("CanEdit", CanEdit);
    f("Filled", Filled);
}

void EditMesh::Update() {
    if (CanEdit) Repair();
}

void EditMesh::Children(const eng::Ref<eng::Transform>& root, std::vector<eng::Ref<eng::Transform>>& list) {
    if (!list.empty() || !root) return;
    for (int i = 0; i < root->childCount(); ++i) list.emplace_back(root->GetChild(i));
}

eng::Transform* EditMesh::FirstOldNamed(const std::string& name) const {
    for (const auto& old : OldTransList)
        if (old && old->gameObject().name() == name) return old.get();
    return nullptr;
}

bool EditMesh::FillFrom(eng::Transform& target, eng::Transform* source) {
    auto* filter = MissingMesh(target);
    auto* from = source ? source->gameObject().GetComponent<eng::MeshFilter>() : nullptr;
    if (!filter || !from || !from->current()) return false;
    filter->sharedMesh = from->current();
    ++Filled;
    return true;
}

void EditMesh::Repair() {
    Children(OldTrans, OldTransList);
    Children(NewTrans, NewTransList);
    for (const auto& fresh : NewTransList) {
        if (!fresh) continue;
        if (MissingMesh(*fresh)) {
            FillFrom(*fresh, FirstOldNamed(fresh->gameObject().name()));
            continue;
        }
        eng::Transform* old = FirstOldNamed(fresh->gameObject().name());
        if (!old) continue;
        for (int k = 0; k < fresh->childCount(); ++k)
            if (k < old->childCount()) FillFrom(*fresh->GetChild(k), old->GetChild(k));  // a missing index is skipped
    }
    CanEdit = false;
}

}  // namespace cat
