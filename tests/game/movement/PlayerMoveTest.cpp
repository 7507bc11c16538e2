// Steering the cat in "InDoorScene": tank steering, turning per rendered frame, the buttons,
// jumping and landing, the control state, water.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "tests/game/movement/IndoorFixture.h"

namespace cat::test {
namespace {

using Steering = IndoorFixture;

// The remainder folds the difference into -180 to 180 before the sign is dropped, so yaws of 359
// and 1 are 2 degrees apart rather than 358. A turn of more than half a circle would therefore
// read as a smaller one.
float AngleGap(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

TEST_F(Steering, TheStickDrivesTheCatAlongItsFacingForwardsAndBackwards) {
    const struct {
        float y;
        float sign;
    } cases[] = {{1, 1}, {-1, -1}, {0.5f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        const eng::Vector3 start = cat().position();
        // The facing is taken before the stick moves. The dot product further down then gives a
        // signed distance along it, negative when the cat backs away.
        const eng::Vector3 facing = cat().forward();
        Stick(0, c.y);
        h.RunFor(0.5f);
        const eng::Vector3 moved = cat().position() - start;
        const float along = moved.x * facing.x + moved.z * facing.z;
        // Half a second at full stick covers half of velocity, and a stick of 0.5 covers a quarter
        // of it. The margin of 0.25 leaves room for the frame in which the stick value is still on
        // its way.
        EXPECT_NEAR(along, c.sign * std::abs(c.y) * move->velocity * 0.5f, 0.25f);
        EXPECT_NEAR(animator().GetFloat("MoveSpeed"), c.y, 1e-4f) << "backwards sends a negative speed";
        Stick(0, 0);
        // The centred stick arrives one frame late, so the resting place is measured after two
        // steps.
        h.Step(2);
        const eng::Vector3 rest = cat().position();
        h.RunFor(0.3f);
        EXPECT_NEAR((cat().position() - rest).magnitude(), 0, 0.02f) << "no horizontal inertia";
        EXPECT_EQ(animator().GetFloat("MoveSpeed"), 0.0f);
    }
}

TEST_F(Steering, StickXTurnsByAHundredTimesTheFixedStepInDegreesPerRenderedFrame) {
    Stick(1, 0);
    h.Step();  // the stick reaches the device at the start of the next frame
    const eng::Vector3 start = cat().position();
    const float yaw = Yaw();
    h.Step(10);
    // Ten frames turn the cat by 1000 fixed steps' worth of degrees, which would be 20 degrees
    // with a fixed step of 0.02. The total has to stay under 180 for AngleGap to measure it.
    EXPECT_NEAR(AngleGap(Yaw(), yaw), 10 * 100 * eng::Time::fixedDeltaTime(), 0.05f);
    EXPECT_NEAR((cat().position() - start).magnitude(), 0, 0.02f) << "turning on the spot";
    EXPECT_NEAR(animator().GetFloat("MoveSpeed"), 1, 1e-4f) << "|X| while turning";
    // X is negative here, so the expected +0.5 also shows that the animator gets the size of X
    // without its sign.
    Stick(-0.5f, 0.01f);
    h.Step(5);
    EXPECT_NEAR(animator().GetFloat("MoveSpeed"), 0.5f, 1e-4f) << "a creeping Y still shows |X|";
}

TEST_F(Steering, ButtonOneJumpsElseButtonTwoAttacksAndButtonThreeAttacksOnItsOwn) {
    // PressButton handles one button at a time, so two buttons in the same frame are set and
    // released by hand.
    input().SetVirtualButton(1, true);
    input().SetVirtualButton(2, true);
    h.Step();
    input().SetVirtualButton(1, false);
    input().SetVirtualButton(2, false);
    EXPECT_TRUE(move->IsJump);
    EXPECT_FALSE(animator().GetBool("Attack")) << "button 2 is read only when button 1 is not";
    h.RunFor(1.5f);
    ASSERT_FALSE(move->IsJump);
    PressButton(2);
    // The animator may already have used up the Attack parameter by starting the transition, so
    // either sign of the attack is accepted.
    EXPECT_TRUE(animator().GetBool("Attack") || animator().GetNextAnimatorStateInfo(0).IsTag("Attack"));
    h.RunFor(1.0f);
    input().SetVirtualButton(1, true);
    input().SetVirtualButton(3, true);
    h.Step();
    input().SetVirtualButton(1, false);
    input().SetVirtualButton(3, false);
    EXPECT_TRUE(move->IsJump);
    EXPECT_TRUE(animator().GetBool("AttackDown") || animator().GetNextAnimatorStateInfo(0).IsTag("Attack"))
        << "button 3 alongside the jump";
}

TEST_F(Steering, AnAttackDuringAnAttackIsDropped) {
    PressButton(2);
    // Three frames let the first attack reach the animator's states. The check below makes sure it
    // is still running when button 3 is pressed.
    h.Step(3);
    ASSERT_TRUE(animator().GetCurrentAnimatorStateInfo(0).IsTag("Attack") ||
                animator().GetNextAnimatorStateInfo(0).IsTag("Attack"));
    PressButton(3);
    EXPECT_FALSE(animator().GetBool("AttackDown"));
}

TEST_F(Steering, AJumpRisesAtFiveDeceleratesAtFifteenAndLandsWithDustAfterTheGrace) {
    eng::GameObject* dust = move->DustJump.get();
    ASSERT_NE(dust, nullptr);
    ASSERT_FALSE(dust->activeSelf());
    // Jump is called directly, so its starting values can be read before a frame changes them.
    move->Jump(1);
    EXPECT_EQ(move->velocityCurrent, 5.0f);
    EXPECT_EQ(move->jumpDecrease, 3.0f);
    EXPECT_TRUE(animator().GetBool("Jump"));
    move->Jump(1);  // a second jump while jumping
    EXPECT_EQ(move->velocityCurrent, 5.0f);
    const float frame = h.app().config().frameDeltaTime;
    h.Step();
    // The fall in speed is 5 times jumpDecrease, or 15 per second. A frame of 0.02 would leave
    // 4.7.
    EXPECT_NEAR(move->velocityCurrent, 5.0f - 15.0f * frame, 1e-3f);
    // One frame plus 0.15 seconds is still short of the 0.2 seconds that must pass before a
    // landing counts.
    h.RunFor(0.15f);
    EXPECT_TRUE(move->IsJump) << "still inside the take-off grace";
    EXPECT_FALSE(dust->activeSelf());
    ASSERT_TRUE(h.RunUntil([&] { return !move->IsJump; }, 3.0f));
    EXPECT_GE(eng::Time::time() - move->jumpTime, 0.2f);
    EXPECT_TRUE(dust->activeSelf()) << "landing dust";
    EXPECT_NEAR(dust->transform().position().x, cat().position().x, 0.05f);
    h.RunFor(1.5f);
    EXPECT_FALSE(dust->activeSelf()) << "the dust switches itself off";
}

TEST_F(Steering, WhileJumpingAgainstAWallTheCatStopsMovingSideways) {
    Stick(0, 1);
    h.Step(2);
    // The cat must have sideways speed first, or the zeros checked after the jump would prove
    // nothing.
    ASSERT_GT(std::abs(move->MoveVec.z) + std::abs(move->MoveVec.x), 1.0f);
    // Taking off from the floor: the floor still touches the cat in the first steps.
    move->Jump(1);
    h.Step();
    ASSERT_TRUE(move->IsForwardCollision);
    EXPECT_EQ(move->MoveVec.x, 0.0f);
    EXPECT_EQ(move->MoveVec.z, 0.0f);
    EXPECT_GT(move->MoveVec.y, 3.0f) << "it still rises";
    ASSERT_TRUE(h.RunUntil([&] { return !move->IsForwardCollision; }, 1.0f));
    h.Step(2);
    EXPECT_GT(std::abs(move->MoveVec.z) + std::abs(move->MoveVec.x), 1.0f) << "free of the floor it moves again";
}

TEST_F(Steering, InAgentStateNeitherStickNorButtonsDoAnythingAndTheGroundFlagFreezes) {
    move->Agent();
    EXPECT_EQ(PlayerPrefsKey::CurrentState, PlayerState::Agent);
    const eng::Vector3 start = cat().position();
    const float yaw = Yaw();
    Stick(1, 1);
    PressButton(1);
    h.RunFor(0.5f);
    EXPECT_FALSE(move->IsJump);
    EXPECT_NEAR(AngleGap(Yaw(), yaw), 0, 1e-3f);
    EXPECT_NEAR((cat().position() - start).magnitude(), 0, 0.05f);
    // The cat still stands on the floor, so a running probe would set the flag again. It stays
    // false until StopAgent, after which two frames are enough to restore it.
    move->GroundedData.currentlyCollision = false;
    h.Step(5);
    EXPECT_FALSE(move->GroundedData.currentlyCollision) << "the probe does not run";
    move->StopAgent();
    h.Step(2);
    EXPECT_TRUE(move->GroundedData.currentlyCollision);
}

TEST_F(Steering, EachFootfallPlaysTheStepSound) {
    ASSERT_TRUE(move->AudioSet);
    ASSERT_FALSE(move->AudioSet->isPlaying());
    move->OnStepCall(0);
    EXPECT_TRUE(move->AudioSet->isPlaying());
    Stick(0, 1);
    // The sound started by hand is stopped, so it cannot satisfy the wait for the clip's own
    // footfalls.
    move->AudioSet->Stop();
    h.RunFor(1.0f);
    EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo(0).IsTag("Run"));
    EXPECT_TRUE(h.RunUntil([&] { return move->AudioSet->isPlaying(); }, 1.0f)) << "the walk clip's footfalls";
}

TEST_F(Steering, ScratchingGoesOnAndOff) {
    move->Scratching();
    EXPECT_TRUE(animator().GetBool("Scratch"));
    // The bool is set at once, but the current state's name changes when the transition has
    // finished, hence the half second.
    h.RunFor(0.5f);
    EXPECT_EQ(animator().GetCurrentStateName(0), "Scratch");
    move->ScratchingBack();
    EXPECT_FALSE(animator().GetBool("Scratch"));
}

}  // namespace
}  // namespace cat::test
