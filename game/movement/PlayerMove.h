#pragma once
// The steered cat: the stick drives it tank-style (Y forwards or backwards along its facing, X
// turns it), button 1 jumps, button 2 attacks, button 3 attacks downwards, the scratch button
// scratches (stick and buttons are the input device's: keys, on-screen controls or a gamepad); in water it swims with buoyancy at a fifth of the speed. It acts only while the
// shared control state is Control; in Agent navigation moves the cat and this does nothing.
//
//   Update (Control): ground probe → stick → jump / attacks → vertical speed (not in water)
//                     → turn by X x 100 x the fixed step, in degrees, once per rendered frame
//   FixedUpdate (Control): stick → buoyancy (in water) → Move: a moving stick hides the
//                     restyle buttons; body velocity, "MoveSpeed",
//                     "InWater"
//   contacts: any remaining contact sets IsForwardCollision; an ended one clears it
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/movement/DetermineGround.h"
#include "game/movement/SelectionButtons.h"

namespace cat {

class PlayerMove : public eng::Behaviour {
    PAW_COMPONENT(PlayerMove)
    static constexpr float kTakeOffGrace = 0.2f;  // seconds in which probe hits do not land a jump
    static constexpr float kWaterSpeed = 0.2f;

    eng::Ref<eng::Animator> playerAnimator;
    eng::Ref<eng::Rigidbody> rig;
    eng::Ref<SelectionButtons> SelectManager;  // the scene's restyle menu, if it has one
    float velocity = 10;
    float jumpVelocity = 5;
    float velocityCurrent = 0;
    float velocityLimit = -8;
    float velocityLimitMax = -8;
    float velocityLimitMin = -0.5f;
    float jumpDecrease = 2;
    float jumpTime = 0;
    bool IsJump = false;
    bool IsInWater = false;
    bool IsForwardCollision = false;
    float waterLevel = 0;
    float floatHeight = 1;
    float bounceDamp = 0.05f;
    eng::Vector3 buoyancyCentreOffset;
    eng::Vector3 actionPoint;
    eng::Vector3 uplift;
    float forceFactor = 0;
    eng::Ref<eng::GameObject> DustJump;
    eng::Ref<eng::AudioSource> AudioSet;
    std::shared_ptr<eng::AudioClip> MoveClip;
    std::shared_ptr<eng::AudioClip> JumpClip;
    std::shared_ptr<eng::AudioClip> AttackClip;
    eng::Vector3 MoveVec;
    float m_TurnAmount = 0;
    DetermineGround GroundedData;

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterReceivers();

    void Jump(float speedValue);
    bool IsCanJump() const;
    void Attack(int type);
    void Scratching();
    void ScratchingBack();
    void Agent();
    void StopAgent();
    void OnStepCall(int);

    void Move(float h, float v);
    void SetMoveAni(float speed);
    void UpdateVerticalSpeed(float deltaTime);
    void GroundProbe();
    void Buoyancy();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionStay(eng::Collision& collision) override;
    void OnCollisionExit(eng::Collision& collision) override;

private:
    static bool InControl();
    bool CurrentOrNextTagged(const char* tag) const;
};

}  // namespace cat
