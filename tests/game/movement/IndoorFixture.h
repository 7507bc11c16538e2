#pragma once
// The steered cat of "InDoorScene" on its real body, floor, pool and animator, driven through the
// input device's stick and buttons, stepped until its entry is over.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "game/GameComponents.h"
#include "game/movement/PlayerMove.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/world/SceneWater.h"
#include "tests/support/GameHarness.h"

namespace cat::test {

class IndoorFixture : public ::testing::Test {
protected:
    IndoorFixture() {
        RegisterGameComponents();
        h.LoadScene("InDoorScene");
        move = eng::FindObjectOfType<PlayerMove>();
        water = eng::FindObjectOfType<SceneWater>();
    }
    void SetUp() override {
        ASSERT_NE(move, nullptr);
        ASSERT_NE(water, nullptr);
        h.RunFor(2.5f);  // the entry, and the cat settled on the floor
        ASSERT_TRUE(move->rig);
        ASSERT_TRUE(move->playerAnimator);
        ASSERT_TRUE(move->GroundedData.currentlyCollision);
    }
    eng::InputService& input() { return h.app().Service<eng::InputService>(); }
    void Stick(float x, float y) { input().SetVirtualStick(eng::Vector2{x, y}); }
    // Presses a button for one frame and lets it go.
    void PressButton(int action) {
        input().SetVirtualButton(action, true);
        h.Step();
        input().SetVirtualButton(action, false);
    }
    eng::Transform& cat() { return move->transform(); }
    eng::Animator& animator() { return *move->playerAnimator; }
    float Yaw() { return cat().eulerAngles().y; }

    eng::test::GameHarness h;
    PlayerMove* move = nullptr;
    SceneWater* water = nullptr;
};

}  // namespace cat::test
