#include "game/scenepack/AnimalsAI.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/scenepack/VisibleControl.h"
#include "game/startup/AudioManager.h"

namespace cat::scenepack {

namespace {
constexpr int kDefaultLayerOnly = 1 << 0;  // the floors the animals walk on stay on "Default"
}  // namespace

void AnimalsAI::VisitFields(eng::FieldVisitor& f) {
    f("CurrentState", CurrentState);
    f("Parent", Parent);
    f("MoveAreaX", MoveAreaX);
    f("MoveAreaZ", MoveAreaZ);
    f("MoveSpeed", MoveSpeed);
    f("IsRandomSkin", IsRandomSkin);
    f("SkinList", SkinList);
    f("HitClip", HitClip);
    f("TargertPos", TargertPos);
    f("IdleTime", IdleTime);
    f("MaxIdleTime", MaxIdleTime);
    f("InvisibleTime", InvisibleTime);
    f("MaxInvisibleTime", MaxInvisibleTime);
    f("HitTime", HitTime);
    f("MaxHitTime", MaxHitTime);
    f("HitPlayed", HitPlayed);
    f("MeshRender", MeshRender);
}

void AnimalsAI::Awake() {
    CharaSet = GetComponent<eng::CharacterController>();
    Aniset = GetComponent<eng::Animator>();
    if (!MeshRender) MeshRender = GetComponentInChildren<eng::Renderer>(true);
    if (!MeshRender) return;
    // Every part painted like the body wears the skin with it.
    const auto base = MeshRender->sharedMaterial();
    for (eng::Renderer* part : gameObject().GetComponentsInChildren<eng::Renderer>(true))
        if (part->sharedMaterial() == base) m_skinned.emplace_back(part);
}

void AnimalsAI::OnEnable() {
    if (Aniset) EnterIdle();
    if (IsRandomSkin) PutOnRandomSkin();
}

void AnimalsAI::PutOnRandomSkin() {
    if (SkinList.empty()) return;
    const auto skin = SkinList[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(SkinList.size())))];
    if (!skin) return;
    for (auto& part : m_skinned)
        if (part) part->sharedMaterial(skin);
}

void AnimalsAI::SetMoveSpeed(float value) {
    if (Aniset) Aniset->SetFloat("MoveSpeed", value);
}

void AnimalsAI::EnterIdle() {
    IdleTime = 0;
    SetMoveSpeed(0);
    if (Aniset) Aniset->SetTrigger("Idle");
    CurrentState = AIState::Idle;
}

void AnimalsAI::EnterMove() {
    const eng::Vector3 centre = Parent ? Parent->position() : transform().position();
    const eng::Vector3 probe{centre.x + eng::Random::Range(-MoveAreaX / 2, MoveAreaX / 2), kProbeHeight,
                             centre.z + eng::Random::Range(-MoveAreaZ / 2, MoveAreaZ / 2)};
    eng::RaycastHit hit;
    if (eng::Physics::Raycast(probe, eng::Vector3::down(), hit, kProbeLength, kDefaultLayerOnly) && hit.collider &&
        hit.collider->CompareTag("Floor")) {
        TargertPos = hit.point;
        SetMoveSpeed(eng::Random::value() < 0.5f ? kRunSpeed : kWalkSpeed);
        CurrentState = AIState::Move;
        return;
    }
    EnterIdle();
}

void AnimalsAI::EnterHit() {
    SetMoveSpeed(0);
    CurrentState = AIState::Hit;
    HitTime = 0;
    HitPlayed = false;
    if (Aniset) Aniset->SetTrigger("Hit");
    if (HitClip && AudioManager::Instance) AudioManager::Instance->PlaySound(HitClip, true);
}

void AnimalsAI::EnterInvisible() {
    InvisibleTime = 0;
    if (Aniset && Aniset->isActiveAndEnabled()) SetMoveSpeed(0);
    CurrentState = AIState::Invisible;
}

void AnimalsAI::OnSeen() {
    if (CurrentState == AIState::Invisible) EnterIdle();
}

void AnimalsAI::Update() {
    switch (CurrentState) {
        case AIState::Idle:
            IdleTime += eng::Time::deltaTime();
            if (IdleTime >= MaxIdleTime) EnterMove();
            break;
        case AIState::Move: UpdateMove(); break;
        case AIState::Hit: UpdateHit(); break;
        case AIState::Invisible: UpdateInvisible(); break;
        case AIState::Death: break;
    }
}

void AnimalsAI::UpdateMove() {
    const eng::Vector3 position = transform().position();
    if (eng::Vector3::Distance(position, TargertPos) <= kArrived) {
        EnterIdle();
        return;
    }
    eng::Vector3 towards = TargertPos - position;
    towards.y = 0;
    if (towards.sqrMagnitude() > 0)
        transform().rotation(
            eng::Quaternion::Slerp(transform().rotation(), eng::Quaternion::LookRotation(towards), kTurnShare));
    const float pace = Aniset ? Aniset->GetFloat("MoveSpeed") : kWalkSpeed;
    if (CharaSet) CharaSet->SimpleMove(transform().forward() * pace * MoveSpeed);
}

// The hit lasts until its animation has played: "Get_Hit" entered and left again. An animal
// whose animator never gets there (no such state, switched off) gives up after MaxHitTime.
void AnimalsAI::UpdateHit() {
    HitTime += eng::Time::deltaTime();
    const bool inHitState = Aniset && Aniset->isActiveAndEnabled() &&
                            Aniset->GetCurrentAnimatorStateInfo(0).IsName("Get_Hit");
    if (inHitState) HitPlayed = true;
    if ((HitPlayed && !inHitState) || HitTime >= MaxHitTime) EnterIdle();
}

void AnimalsAI::UpdateInvisible() {
    InvisibleTime += eng::Time::deltaTime();
    if (InvisibleTime >= MaxInvisibleTime) SwitchOff();
}

// Off until seen again; the mesh's VisibleControl keeps the visibility test going meanwhile.
void AnimalsAI::SwitchOff() {
    CurrentState = AIState::Idle;
    for (VisibleControl* control : gameObject().GetComponentsInChildren<VisibleControl>(true))
        if (control->AISet.get() == this) control->KeepWatching();
    gameObject().SetActive(false);
}

// The cat's body is a rigid body of several colliders (its touchable parts ride on it): the one
// that touches first may be a part, so the body's own tag counts too.
void AnimalsAI::OnCollisionEnter(eng::Collision& collision) {
    if (CurrentState == AIState::Death || !collision.collider) return;
    const bool cat = collision.collider->CompareTag("Animal") ||
                     (collision.rigidbody && collision.rigidbody->CompareTag("Animal"));
    if (cat) EnterHit();
}

}  // namespace cat::scenepack
