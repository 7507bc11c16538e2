#pragma once
// A prop with a rigid body that sounds, bounces or breaks on contact: on the floor (tags "Floor",
// "LaserLine") a thud at most every 2 s, and a fragile prop breaks; touched by the cat ("Animal")
// it breaks, or clinks and, if bouncy, jumps away; hit hard by another loose prop ("MoveProps")
// it breaks or clinks. Breaking can scatter its mesh pieces with the impact's force and a spin.
//   FixedUpdate  notes the body's speed before the physics step: the speed it strikes with
//   contact begun → the rules above; Break: pieces out, collider off, body kinematic, renderer
//   off, the object gone 1 s later; scattered pieces go 5 to 6 s after the break
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

namespace cat {

class PropsCollider : public eng::Behaviour {
    PAW_COMPONENT(PropsCollider)
    static constexpr float kFastContact = 1;
    static constexpr float kFloorSoundGap = 2;
    static constexpr float kGoneAfterBreak = 1;
    static constexpr float kPieceLife = 5;
    static constexpr float kPieceDensity = 2.75f;
    static constexpr float kTorque = 1000;

    eng::Ref<eng::Rigidbody> Rigid;
    std::shared_ptr<eng::AudioClip> ColLandClip2;
    std::shared_ptr<eng::AudioClip> ColOtherClip3;
    std::shared_ptr<eng::AudioClip> BrokenClip;
    bool IsDetachChild = false;
    bool IsFallingBroken = false;
    bool IsBroken = false;
    bool IsBounce = false;
    float Strength = 1;
    float BeforeTime = 0;

    void VisitFields(eng::FieldVisitor& f) override;

    void Bounce(const eng::Vector3& direction);
    void Break();
    // Pushes a body away along direction, up by a random share of its mass, and spins it.
    static void ImpactForce(eng::Rigidbody& body, const eng::Vector3& direction, float strength);

protected:
    void FixedUpdate() override;
    void OnCollisionEnter(eng::Collision& collision) override;

private:
    void OnFloor(float speed);
    void OnAnimal(const eng::Collision& collision);
    void OnMoveProps(float speed);
    void DetachChildren();
    static void Play(const std::shared_ptr<eng::AudioClip>& clip);
    float StrikeSpeed() const;
    bool m_broken = false;
    float m_speedBeforeStep = 0;
};

}  // namespace cat
