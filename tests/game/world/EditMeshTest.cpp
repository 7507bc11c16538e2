// The mesh repair on a small fixture: an old hierarchy with meshes and a new one with holes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/world/EditMesh.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

std::shared_ptr<eng::Mesh> Named(const std::string& name) {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = name;
    return mesh;
}

class EditMeshTest : public ::testing::Test {
protected:
    EditMeshTest() { RegisterGameComponents(); }
    // A child of `parent` with a mesh filter holding `mesh` (null: a hole).
    eng::GameObject& Child(eng::GameObject& parent, const std::string& name, std::shared_ptr<eng::Mesh> mesh) {
        eng::GameObject& o = *h.Create(name);
        o.transform().SetParent(&parent.transform(), false);
        o.AddComponent<eng::MeshFilter>()->sharedMesh = std::move(mesh);
        return o;
    }
    static std::string MeshOf(eng::GameObject& o) {
        auto current = o.GetComponent<eng::MeshFilter>()->current();
        return current ? current->name : "";
    }
    eng::test::GameHarness h;
};

TEST_F(EditMeshTest, HolesAreFilledByNameAndGrandchildrenByPositionOnce) {
    eng::GameObject& oldRoot = *h.Create("Old");
    Child(oldRoot, "Body", Named("body"));
    Child(oldRoot, "Hat", Named("hat"));
    eng::GameObject& oldPaws = Child(oldRoot, "Paws", Named("paws"));
    Child(oldPaws, "Left", Named("left paw"));
    Child(oldPaws, "Right", Named("right paw"));

    eng::GameObject& newRoot = *h.Create("New");
    eng::GameObject& hat = Child(newRoot, "Hat", nullptr);        // by name, though out of order
    eng::GameObject& body = Child(newRoot, "Body", Named("own"));  // has its own: kept
    eng::GameObject& paws = Child(newRoot, "Paws", Named("paws"));
    eng::GameObject& second = Child(paws, "Second", nullptr);     // index 0 of the old: "Left"
    eng::GameObject& first = Child(paws, "First", nullptr);       // index 1: "Right"
    eng::GameObject& extra = Child(paws, "Extra", nullptr);       // index 2: the old has none
    eng::GameObject& tail = Child(newRoot, "Tail", nullptr);      // no old namesake

    auto* edit = h.Create("Repair")->AddComponent<EditMesh>();
    edit->OldTrans = &oldRoot.transform();
    edit->NewTrans = &newRoot.transform();
    edit->CanEdit = true;
    h.Step();

    EXPECT_EQ(MeshOf(hat), "hat");
    EXPECT_EQ(MeshOf(body), "own");
    EXPECT_EQ(MeshOf(second), "left paw");
    EXPECT_EQ(MeshOf(first), "right paw");
    EXPECT_EQ(MeshOf(extra), "");
    EXPECT_EQ(MeshOf(tail), "");
    EXPECT_EQ(edit->Filled, 3);
    EXPECT_FALSE(edit->CanEdit);
    EXPECT_EQ(edit->NewTransList.size(), 4u);
    h.Step();  // one shot
    EXPECT_EQ(edit->Filled, 3);
}

}  // namespace
}  // namespace cat::test
