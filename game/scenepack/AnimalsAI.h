#pragma once
// A wild animal of the scene pack. It idles, then walks to a random point of its roaming area
// that lies above a floor, flinches when the cat bumps it, and is switched off a while after no
// camera sees it (its VisibleControl tells it when it leaves and comes back into view).
//
//   OnEnable: Idle (with an animator), a random skin of SkinList (IsRandomSkin)
//   Update:   Idle → Move after MaxIdleTime; Move → Idle within 0.5 of the target, else a turn
//             and a step of the character controller; Hit → Idle once "Get_Hit" has been
//             entered and left (or after MaxHitTime); Invisible → switched off after
//             MaxInvisibleTime
//   OnCollisionEnter (a collider tagged "Animal"): Hit, "Hit", the hit sound
//
// Animator vocabulary: float "MoveSpeed" (0, 0.4 walking, 1 running), triggers "Idle" and "Hit",
// state "Get_Hit".
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/scenepack/AIState.h"

namespace cat::scenepack {

class AnimalsAI : public eng::Behaviour {
    PAW_COMPONENT(AnimalsAI)
    static constexpr float kArrived = 0.5f;     // distance at which the walk ends
    static constexpr float kProbeHeight = 10;   // the floor test starts this far above the area
    static constexpr float kProbeLength = 50;
    static constexpr float kTurnShare = 0.1f;   // of the way to the target's direction, per frame
    static constexpr float kRunSpeed = 1, kWalkSpeed = 0.4f;

    AIState CurrentState = AIState::Idle;
    eng::Ref<eng::Transform> Parent;  // centre of the roaming area
    float MoveAreaX = 10;
    float MoveAreaZ = 10;
    float MoveSpeed = 5;
    bool IsRandomSkin = false;
    std::vector<std::shared_ptr<eng::Material>> SkinList;
    std::shared_ptr<eng::AudioClip> HitClip;
    eng::Vector3 TargertPos;
    float IdleTime = 0;
    float MaxIdleTime = 8;
    float InvisibleTime = 0;
    float MaxInvisibleTime = 5;
    // How long a hit may wait for its animation before the animal gives up on it.
    float HitTime = 0;
    float MaxHitTime = 3;
    bool HitPlayed = false;  // "Get_Hit" has been entered during this hit
    eng::Ref<eng::CharacterController> CharaSet;
    eng::Ref<eng::Animator> Aniset;
    eng::Ref<eng::Renderer> MeshRender;  // the body; the skin goes on every part drawn like it

    void VisitFields(eng::FieldVisitor& f) override;

    void EnterIdle();
    void EnterMove();
    void EnterHit();
    void EnterInvisible();
    // Seen again: back to Idle when it was on its way out.
    void OnSeen();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(eng::Collision& collision) override;

private:
    void UpdateMove();
    void UpdateHit();
    void UpdateInvisible();
    void SwitchOff();
    void PutOnRandomSkin();
    void SetMoveSpeed(float value);

    std::vector<eng::Ref<eng::Renderer>> m_skinned;  // the parts that wear the skin
};

}  // namespace cat::scenepack
