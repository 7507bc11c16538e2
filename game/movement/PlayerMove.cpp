#include "game/movement/PlayerMove.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Time.h"
#include "engine/input/InputManager.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiActions.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

namespace {
constexpr float kStill = 0.02f;
constexpr float kGroundedEase = 5;
constexpr float kAirborneEase = 2;
constexpr float kTurnDegrees = 100;
}  // namespace

void PlayerMove::VisitFields(eng::FieldVisitor& f) {
    f("velocity", velocity);
    f("jumpVelocity", jumpVelocity);
    f("velocityCurrent", velocityCurrent);
    f("velocityLimit", velocityLimit);
    f("velocityLimitMax", velocityLimitMax);
    f("velocityLimitMin", velocityLimitMin);
    f("jumpDecrease", jumpDecrease);
    f("jumpTime", jumpTime);
    f("IsJump", IsJump);
    f("IsInWater", IsInWater);
    f("IsForwardCollision", IsForwardCollision);
    f("waterLevel", waterLevel);
    f("floatHeight", floatHeight);
    f("bounceDamp", bounceDamp);
    f("buoyancyCentreOffset", buoyancyCentreOffset);
    f("actionPoint", actionPoint);
    f("uplift", uplift);
    f("forceFactor", forceFactor);
    f("DustJump", DustJump);
    f("AudioSet", AudioSet);
    f("MoveClip", MoveClip);
    f("JumpClip", JumpClip);
    f("AttackClip", AttackClip);
    f("MoveVec", MoveVec);
    f("m_TurnAmount", m_TurnAmount);
    GroundedData.VisitFields(f);
}

void PlayerMove::RegisterReceivers() {
    eng::AnimationEvents::Register<PlayerMove>("OnStepCall", &PlayerMove::OnStepCall);
    eng::UiActions::Register<PlayerMove>("Scratching", &PlayerMove::Scratching);
    eng::UiActions::Register<PlayerMove>("ScratchingBack", &PlayerMove::ScratchingBack);
    eng::UiActions::Register<PlayerMove>("Agent", &PlayerMove::Agent);
    eng::UiActions::Register<PlayerMove>("StopAgent", &PlayerMove::StopAgent);
    eng::UiActions::Register<PlayerMove>("Jump", &PlayerMove::Jump);
    eng::UiActions::Register<PlayerMove>("Attack", &PlayerMove::Attack);
}

bool PlayerMove::InControl() { return PlayerPrefsKey::CurrentState == PlayerState::Control; }

// ---- lifecycle ----

void PlayerMove::Start() {
    if (!playerAnimator) playerAnimator = GetComponent<eng::Animator>();
    if (!rig) rig = GetComponent<eng::Rigidbody>();
    if (!SelectManager) SelectManager = eng::FindObjectOfType<SelectionButtons>();
}

void PlayerMove::Update() {
    if (!InControl()) return;
    GroundProbe();
    const auto& device = eng::InputManager::ActiveDevice();
    const float x = device.LeftStick.X;
    const float y = device.LeftStick.Y;
    // Jump wins over the plain attack when both are pressed in the same frame; the downward attack
    // is tested separately.
    if (device.Action1.WasPressed)
        Jump(1);
    else if (device.Action2.WasPressed)
        Attack(1);
    if (device.Action3.WasPressed) Attack(2);
    if (!IsInWater) UpdateVerticalSpeed(eng::Time::deltaTime());
    if (x != 0 || y != 0) {
        m_TurnAmount = x;
        transform().Rotate(eng::Vector3{0, m_TurnAmount * kTurnDegrees * eng::Time::fixedDeltaTime(), 0});
    }
}

void PlayerMove::FixedUpdate() {
    if (!InControl()) return;
    const auto& device = eng::InputManager::ActiveDevice();
    if (IsInWater) Buoyancy();
    Move(device.LeftStick.X, device.LeftStick.Y);
}

void PlayerMove::OnCollisionStay(eng::Collision&) { IsForwardCollision = true; }
void PlayerMove::OnCollisionExit(eng::Collision&) { IsForwardCollision = false; }

// ---- moving ----

void PlayerMove::Move(float h, float v) {
    if ((h != 0 || v != 0) && SelectManager) SelectManager->HideAllButton();
    if (!rig) return;
    const float vertical = IsInWater ? rig->velocity().y : velocityCurrent;
    if (h != 0 || v != 0) {
        SetMoveAni(std::abs(v) > kStill ? v : std::abs(h));
        eng::Vector3 horizontal;
        if (!(IsJump && IsForwardCollision)) {
            horizontal = transform().forward() * (v * velocity);
            if (IsInWater) horizontal = horizontal * kWaterSpeed;
        }
        MoveVec = eng::Vector3{horizontal.x, vertical, horizontal.z};
        rig->velocity(MoveVec);
    } else {
        rig->velocity(eng::Vector3{0, vertical, 0});
        SetMoveAni(0);
    }
    if (playerAnimator) playerAnimator->SetBool("InWater", IsInWater);
}

void PlayerMove::SetMoveAni(float speed) {
    if (!playerAnimator) return;
    // The state name is checked as well as IsJump because the jump animation can still be playing
    // after the landing has cleared the flag.
    if (IsJump || playerAnimator->GetCurrentAnimatorStateInfo(0).IsName("Jump")) speed = 0;
    playerAnimator->SetFloat("MoveSpeed", speed);
}

void PlayerMove::UpdateVerticalSpeed(float deltaTime) {
    const bool grounded = GroundedData.currentlyCollision;
    velocityLimit = grounded ? velocityLimitMin : velocityLimitMax;
    // A jump loses speed at a steady rate. With the default jumpVelocity a full jump starts at 5
    // and loses 5 x 3 = 15 per second, so it turns downwards after about a third of a second.
    // Walking off an edge leaves IsJump false and takes the easing branch instead.
    if (velocityCurrent > velocityLimit && IsJump) {
        velocityCurrent -= deltaTime * jumpVelocity * jumpDecrease;
    } else {
        const float k = grounded ? kGroundedEase : kAirborneEase;
        // The clamp keeps a long frame from overshooting the limit: grounded, 0.3 s gives 5 x 0.3
        // = 1.5, which is cut to 1 and lands exactly on it. The default grounded limit of -0.5
        // keeps the cat pressed lightly onto the floor.
        velocityCurrent += (velocityLimit - velocityCurrent) * std::clamp(k * deltaTime, 0.0f, 1.0f);
    }
}

// ---- jumping and the ground ----

bool PlayerMove::IsCanJump() const { return GroundedData.currentlyCollision && !IsJump; }

void PlayerMove::Jump(float speedValue) {
    if (IsJump || !GroundedData.currentlyCollision) return;
    IsJump = true;
    velocityCurrent = jumpVelocity * speedValue;
    jumpDecrease = 3;
    if (AudioSet && JumpClip) AudioSet->PlayOneShot(JumpClip);
    if (playerAnimator) playerAnimator->SetTrigger("Jump");
    jumpTime = eng::Time::time();
}

void PlayerMove::GroundProbe() {
    if (!GroundedData.Probe(transform())) {
        // IsJump is left alone on a miss, so a jump lasts until a probe hits again after the grace
        // time.
        GroundedData.currentlyCollision = false;
        if (playerAnimator) playerAnimator->SetBool("Grounded", false);
        return;
    }
    // The probes reach below the cat's origin and still hit the floor just after take-off. Without
    // this return the jump would count as landed on the next frame.
    if (IsJump && eng::Time::time() - jumpTime < kTakeOffGrace) return;  // still leaving the floor
    // This has to run before IsJump is cleared, since the old value is what tells a landing from
    // ordinary standing.
    if (IsJump && DustJump) {
        DustJump->SetActive(true);
        DustJump->transform().position(transform().position());
    }
    IsJump = false;
    GroundedData.currentlyCollision = true;
    if (playerAnimator) playerAnimator->SetBool("Grounded", true);
}

// ---- water ----

void PlayerMove::Buoyancy() {
    if (!rig) return;
    actionPoint = transform().position() + transform().rotation() * buoyancyCentreOffset;
    // The factor is 1 with the point at the water level, grows as it sinks and reaches 0 at
    // floatHeight above. With level 0 and height 1, y = 0.25 gives 0.75 and y = -0.5 gives 1.5.
    forceFactor = 1 - (actionPoint.y - waterLevel) / floatHeight;
    if (forceFactor <= 0) return;
    // At factor 1 and no vertical speed this is gravity reversed. The bounceDamp term weakens the
    // lift while rising and strengthens it while sinking, which calms the bobbing.
    uplift = -eng::Physics::gravity() * (forceFactor - rig->velocity().y * bounceDamp);
    rig->AddForceAtPosition(uplift, actionPoint);
}

// ---- attacks, scratching, control ----

bool PlayerMove::CurrentOrNextTagged(const char* tag) const {
    // The next state counts too, so an attack that is still blending in already blocks another
    // one.
    return playerAnimator && (playerAnimator->GetCurrentAnimatorStateInfo(0).IsTag(tag) ||
                              playerAnimator->GetNextAnimatorStateInfo(0).IsTag(tag));
}

void PlayerMove::Attack(int type) {
    if (CurrentOrNextTagged("Attack")) return;
    if (AudioSet && AttackClip) AudioSet->PlayOneShot(AttackClip);
    if (playerAnimator) playerAnimator->SetTrigger(type == 1 ? "Attack" : "AttackDown");
}

void PlayerMove::Scratching() {
    // This is a lasting flag, not a trigger, so whoever starts scratching must also arrange the
    // call to ScratchingBack.
    if (playerAnimator) playerAnimator->SetBool("Scratch", true);
}

void PlayerMove::ScratchingBack() {
    if (playerAnimator) playerAnimator->SetBool("Scratch", false);
}

void PlayerMove::Agent() { PlayerPrefsKey::CurrentState = PlayerState::Agent; }
void PlayerMove::StopAgent() { PlayerPrefsKey::CurrentState = PlayerState::Control; }

void PlayerMove::OnStepCall(int) {
    if (AudioSet && MoveClip) AudioSet->PlayOneShot(MoveClip);
}

}  // namespace cat
