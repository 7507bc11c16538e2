/*
 * Pins down the arithmetic that turns a set of followed transforms into a camera position. The
 * group reduces its members to a weighted centre and a covering radius, and the rig follows the
 * group's transform and moves the output camera. Objects are created while the fixture's harness
 * is alive. Group values can be read straight after a member is added, but the camera's movement
 * and the loss of a destroyed member show after a step.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

class CameraRigTest : public ::testing::Test {
protected:
    Transform* Member(const char* name, Vector3 at) {
        auto* go = GameObject::Create(name);
        go->transform().position(at);
        return &go->transform();
    }

    test::GameHarness h;
};

TEST_F(CameraRigTest, TheGroupCentreIsWeightedAndLostMembersDropOut) {
    auto* group = GameObject::Create("Group")->AddComponent<CameraTargetGroup>();
    group->transform().position({9, 9, 9});
    EXPECT_TRUE(group->IsEmpty());
    EXPECT_EQ(group->Center(), (Vector3{9, 9, 9})) << "an empty group stands where it is";
    Transform* a = Member("A", {0, 0, 0});
    Transform* b = Member("B", {4, 0, 0});
    group->AddMember(a, 1, 1);
    group->AddMember(b, 3, 0.5f);
    // On x this is (0 * 1 + 4 * 3) / 4 = 3. B lies 1 away and needs 0.5, which makes 1.5, so A's 3
    // + 1 decides the radius.
    EXPECT_EQ(group->Center(), (Vector3{3, 0, 0}));
    EXPECT_FLOAT_EQ(group->Radius(), 4.0f) << "A is 3 away and needs 1 more";
    group->AddMember(b, 1, 0.5f);  // a member is added once; its weight is updated
    EXPECT_EQ(group->Center(), (Vector3{2, 0, 0}));
    // Destruction waits for the end of a frame, so the step has to come before the centre is read
    // again.
    Object::Destroy(&a->gameObject());
    h.Step();
    EXPECT_EQ(group->Center(), (Vector3{4, 0, 0}));
    EXPECT_FLOAT_EQ(group->Radius(), 0.5f);
}

TEST_F(CameraRigTest, TheVirtualCameraSnapsFirstThenFollowsWithDampingAndWidensForTheGroup) {
    auto* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    auto* group = GameObject::Create("Group")->AddComponent<CameraTargetGroup>();
    Transform* a = Member("A", {0, 0, 0});
    Transform* b = Member("B", {0, 0, 2});
    group->AddMember(a, 1, 1);
    group->AddMember(b, 1, 1);
    auto* rig = GameObject::Create("Rig")->AddComponent<VirtualCamera>();
    rig->output = camera;
    rig->follow = &group->transform();
    rig->lookAt = &group->transform();
    rig->offset = {0, 4, -4};
    rig->minRadius = 2;
    rig->damping = 0.5f;
    h.Step();
    // The radius of 2 equals minRadius, so the offset is used at its own length: (0, 0, 1) + (0,
    // 4, -4).
    EXPECT_EQ(camera->transform().position(), (Vector3{0, 4, -3})) << "centre (0, 0, 1) plus the offset, radius 2";
    EXPECT_GT(Vector3::Dot(camera->transform().forward(), (Vector3{0, -4, 4}).normalized()), 0.999f);

    b->position({0, 0, 8});  // the group spreads: radius 5, centre (0, 0, 4)
    Vector3 wanted = rig->DesiredPosition();
    // The offset grows by radius over minRadius, 5 / 2 = 2.5, which gives (0, 0, 4) + (0, 10,
    // -10).
    EXPECT_EQ(wanted, (Vector3{0, 10, -6}));
    h.Step();
    Vector3 afterOne = camera->transform().position();
    EXPECT_GT(afterOne.y, 4.0f);
    EXPECT_LT(afterOne.y, 10.0f) << "damped, not a jump";
    h.RunFor(5);
    EXPECT_NEAR(Vector3::Distance(camera->transform().position(), wanted), 0, 0.05f);

    rig->enabled(false);
    camera->transform().position({1, 2, 3});
    h.Step();
    EXPECT_EQ(camera->transform().position(), (Vector3{1, 2, 3})) << "a disabled rig leaves the camera alone";
}

}  // namespace
}  // namespace eng
