#include <gtest/gtest.h>

#include "engine/camera/CameraExtension.h"
#include "engine/camera/MixingCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

// Records the stages it sees and, at Finalize, holds the height at 10.
class HeightLock : public CameraExtension {
    PAW_COMPONENT(HeightLock)
    std::vector<CameraStage> seen;
    void OnCameraStage(CameraRig&, CameraStage stage, CameraPose& pose, float) override {
        seen.push_back(stage);
        if (stage == CameraStage::Finalize) pose.position.y = 10;
    }
};

class MixingCameraTest : public ::testing::Test {
protected:
    MixingCameraTest() {
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        mixer = GameObject::Create("Mixer")->AddComponent<MixingCamera>();
        mixer->output = camera;
    }

    // A child that stands still at `at`, looking at `look`, with its own field of view.
    VirtualCamera* Child(const char* name, Vector3 at, Vector3 look, float fov) {
        auto* target = GameObject::Create(std::string(name) + "Target");
        target->transform().position(look);
        auto* go = GameObject::Create(name);
        go->transform().SetParent(&mixer->transform());
        go->transform().position(at);
        auto* rig = go->AddComponent<VirtualCamera>();
        rig->lookAt = &target->transform();
        rig->offset = {};
        rig->damping = 0;
        rig->fieldOfView = fov;
        return rig;
    }

    test::GameHarness h;
    Camera* camera = nullptr;
    MixingCamera* mixer = nullptr;
};

TEST_F(MixingCameraTest, ChildrenBlendByNormalisedWeights) {
    Child("Wide", {0, 0, 0}, {0, 0, 10}, 60);   // looks along +z
    Child("Close", {4, 0, 0}, {14, 0, 0}, 30);  // looks along +x
    mixer->weights = {1, 3};
    h.Step();
    EXPECT_EQ(mixer->ChildCount(), 2);
    EXPECT_NEAR(camera->transform().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 37.5f, 1e-4f);
    float yaw = camera->transform().eulerAngles().y;
    EXPECT_NEAR(yaw, 67.5f, 0.01f) << "three quarters of the way from +z to +x";

    mixer->weights = {20, 60};  // only ratios matter
    h.Step();
    EXPECT_NEAR(camera->transform().position().x, 3.0f, 1e-4f);

    mixer->SetWeight(0, 0);
    h.Step();
    EXPECT_NEAR(camera->transform().position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 30.0f, 1e-4f);
}

TEST_F(MixingCameraTest, AZeroTotalKeepsTheLastPoseAndMissingWeightsReadZero) {
    Child("A", {2, 1, 0}, {2, 1, 5}, 50);
    h.Step();
    EXPECT_EQ(camera->transform().position(), Vector3::zero()) << "no weight yet: the camera is left alone";
    mixer->SetWeight(0, 1);
    h.Step();
    EXPECT_EQ(camera->transform().position(), (Vector3{2, 1, 0}));
    mixer->SetWeight(0, 0);
    mixer->GetChild(0)->transform().position({9, 9, 9});
    h.Step();
    EXPECT_EQ(camera->transform().position(), (Vector3{2, 1, 0})) << "all weights zero: the last blend stays";
    EXPECT_EQ(mixer->GetWeight(5), 0.0f);
    mixer->SetWeight(-1, 4);
    mixer->SetWeight(3, 2);
    EXPECT_EQ(mixer->weights, (std::vector<float>{0, 0, 0, 2}));
}

TEST_F(MixingCameraTest, InactiveChildrenAndNegativeWeightsDoNotCount) {
    Child("A", {0, 0, 0}, {0, 0, 5}, 60);
    VirtualCamera* b = Child("B", {10, 0, 0}, {10, 0, 5}, 60);
    Child("C", {20, 0, 0}, {20, 0, 5}, 60);
    mixer->weights = {1, 1, -5};
    b->gameObject().SetActive(false);
    h.Step();
    EXPECT_NEAR(camera->transform().position().x, 0.0f, 1e-4f);
    b->gameObject().SetActive(true);
    h.Step();
    EXPECT_NEAR(camera->transform().position().x, 5.0f, 1e-4f);
}

TEST_F(MixingCameraTest, ChildrenOnlyComputePosesAndKeepTheirDampingWhileWeightless) {
    auto* target = GameObject::Create("Target");
    auto* follower = GameObject::Create("Follower");
    follower->transform().SetParent(&mixer->transform());
    auto* rig = follower->AddComponent<VirtualCamera>();
    rig->follow = &target->transform();
    rig->offset = {0, 0, -5};
    rig->damping = 0.3f;
    Child("Still", {0, 50, 0}, {0, 0, 0}, 60);
    mixer->weights = {0, 1};
    h.Step();
    EXPECT_EQ(camera->transform().position(), (Vector3{0, 50, 0})) << "the weightless child never drove the camera";
    target->transform().position({10, 0, 0});
    h.RunFor(3);
    EXPECT_NEAR(rig->pose().position.x, 10.0f, 0.05f) << "it kept following while out of the blend";
    mixer->weights = {1, 0};
    h.Step();
    EXPECT_NEAR(camera->transform().position().x, 10.0f, 0.05f) << "blending it in does not jump from a stale place";
}

TEST_F(MixingCameraTest, StagesRunInOrderAndTheLastOneOverridesTheFinalPose) {
    VirtualCamera* child = Child("A", {3, 1, 0}, {3, 1, 5}, 60);
    auto* childLock = child->gameObject().AddComponent<HeightLock>();
    mixer->SetWeight(0, 1);
    h.Step();
    EXPECT_EQ(childLock->seen,
              (std::vector<CameraStage>{CameraStage::Body, CameraStage::Aim, CameraStage::Noise, CameraStage::Finalize}));
    EXPECT_FLOAT_EQ(camera->transform().position().y, 10.0f) << "a child's final stage shapes what is blended";

    childLock->enabled(false);
    auto* mixerLock = mixer->gameObject().AddComponent<HeightLock>();
    h.Step();
    EXPECT_EQ(mixerLock->seen.size(), 4u);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 10.0f) << "the mixer's own final stage has the last word";
    mixerLock->enabled(false);
    h.Step();
    EXPECT_FLOAT_EQ(camera->transform().position().y, 1.0f) << "a disabled extension is skipped";
}

TEST_F(MixingCameraTest, AStandaloneVirtualCameraRunsItsExtensionsToo) {
    auto* target = GameObject::Create("Target");
    target->transform().position({0, 0, 5});
    auto* rig = GameObject::Create("Rig")->AddComponent<VirtualCamera>();
    rig->output = camera;
    rig->follow = &target->transform();
    rig->offset = {0, 2, -4};
    rig->damping = 0;
    rig->gameObject().AddComponent<HeightLock>();
    h.Step();
    EXPECT_EQ(camera->transform().position(), (Vector3{0, 10, 1}));
}

}  // namespace
}  // namespace eng
