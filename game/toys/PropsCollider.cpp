#include "game/toys/PropsCollider.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/startup/AudioManager.h"

namespace cat {

void PropsCollider::VisitFields(eng::FieldVisitor& f) {
    f("Rigid", Rigid);
    f("ColLandClip2", ColLandClip2);
    f("ColOtherClip3", ColOtherClip3);
    f("BrokenClip", BrokenClip);
    f("IsDetachChild", IsDetachChild);
    f("IsFallingBroken", IsFallingBroken);
    f("IsBroken", IsBroken);
    f("IsBounce", IsBounce);
    f("Strength", Strength);
    f("BeforeTime", BeforeTime);
}

void PropsCollider::FixedUpdate() {
    if (!Rigid) Rigid = GetComponent<eng::Rigidbody>();
    m_speedBeforeStep = Rigid ? Rigid->velocity().magnitude() : 0;
}

// The step that made the contact has already slowed the body; what counts is how fast it came.
float PropsCollider::StrikeSpeed() const {
    return std::max(m_speedBeforeStep, Rigid ? Rigid->velocity().magnitude() : 0.0f);
}

void PropsCollider::OnCollisionEnter(eng::Collision& collision) {
    if (m_broken || !collision.collider) return;
    if (!Rigid) Rigid = GetComponent<eng::Rigidbody>();
    const float speed = StrikeSpeed();
    const eng::Collider& other = *collision.collider;
    if (other.CompareTag("Floor") || other.CompareTag("LaserLine")) return OnFloor(speed);
    if (other.CompareTag("Animal")) return OnAnimal(collision);
    if (other.CompareTag("MoveProps")) return OnMoveProps(speed);
}

void PropsCollider::OnFloor(float speed) {
    if (speed > kFastContact) {
        const float now = eng::Time::time();
        if (now - BeforeTime <= kFloorSoundGap) return;
        BeforeTime = now;
        Play(ColLandClip2);
    }
    if (IsFallingBroken) {
        Play(BrokenClip);
        Break();
    }
}

void PropsCollider::OnAnimal(const eng::Collision& collision) {
    if (IsBroken) {
        Play(BrokenClip);
        return Break();
    }
    Play(ColOtherClip3);
    if (IsBounce && collision.contactCount() > 0) Bounce(collision.GetContact(0).normal);
}

void PropsCollider::OnMoveProps(float speed) {
    if (speed < kFastContact) return;
    if (IsBroken) {
        Play(BrokenClip);
        return Break();
    }
    Play(ColOtherClip3);
}

void PropsCollider::Play(const std::shared_ptr<eng::AudioClip>& clip) {
    if (AudioManager::Instance && clip) AudioManager::Instance->PlaySound(clip, true);
}

void PropsCollider::Bounce(const eng::Vector3& direction) {
    if (!Rigid) return;
    const float r = eng::Random::Range(0.3f, 1.0f);
    Rigid->AddForce((direction + eng::Vector3::up() * (1 + r * Rigid->mass)) * Strength);
}

void PropsCollider::ImpactForce(eng::Rigidbody& body, const eng::Vector3& direction, float strength) {
    const float r = eng::Random::Range(0.3f, 1.0f);
    body.AddForce((direction + eng::Vector3::up() * (1 + r * body.mass)) * strength);
    const int k = eng::Random::Range(-20, 21);
    const eng::Vector3 spin = eng::Quaternion::AngleAxis(static_cast<float>(90 + k), eng::Vector3::up()) * direction;
    body.AddTorque(spin * kTorque);
}

void PropsCollider::Break() {
    if (m_broken) return;
    m_broken = true;
    if (IsDetachChild) DetachChildren();
    if (auto* own = GetComponent<eng::Collider>()) own->enabled(false);
    if (Rigid) Rigid->isKinematic = true;
    if (auto* renderer = GetComponent<eng::MeshRenderer>()) renderer->enabled(false);
    Destroy(&gameObject(), kGoneAfterBreak);
}

// Every object of the prop with a mesh becomes a loose piece of its own, thrown out from the
// prop's centre; a piece named "Destroy" (the unbroken shell) is only hidden.
void PropsCollider::DetachChildren() {
    std::vector<eng::GameObject*> pieces;
    for (auto* filter : gameObject().GetComponentsInChildren<eng::MeshFilter>(true)) pieces.push_back(&filter->gameObject());
    for (auto* piece : pieces) piece->transform().SetParent(nullptr, true);
    const eng::Vector3 centre = transform().position();
    for (auto* piece : pieces) {
        if (piece->name() == "Destroy") {
            if (auto* renderer = piece->GetComponent<eng::MeshRenderer>()) renderer->enabled(false);
        } else {
            auto* body = piece->GetComponent<eng::Rigidbody>();
            if (!body) body = piece->AddComponent<eng::Rigidbody>();
            if (!piece->GetComponent<eng::Collider>()) {
                piece->AddComponent<eng::BoxCollider>();
                body->SetDensity(kPieceDensity);
            }
            body->drag = 0.9f;
            body->angularDrag = 0.6f;
            const eng::Vector3 offset = piece->transform().position() - centre;
            const eng::Vector3 direction = offset.magnitude() <= 1e-5f ? eng::Vector3() : offset.normalized();
            ImpactForce(*body, direction, Strength);
        }
        if (piece != &gameObject()) Destroy(piece, kPieceLife + eng::Random::Range(0.0f, 1.0f));
    }
}

}  // namespace cat
