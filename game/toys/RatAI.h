#pragma once
// A rat of the courtyard: it walks to a point the rat manager picks, idles there for IdleTime
// and walks on; the cat touching it kills it (once), and the manager may send a new one.
//   Update  Move: arrived (remaining distance below 0.1) → idle sound, Idle
//           Idle: IdleTime passed → Move to a new point;  Dead: nothing
// A new rat has no destination, so its first frame finds it arrived and it idles first.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Component.h"

namespace cat {

enum class AIState : int32_t { Move = 0, Idle = 1, Dead = 2 };

class RatAI : public eng::Behaviour {
    PAW_COMPONENT(RatAI)
    static constexpr float kArrived = 0.1f;
    static constexpr float kGoneAfterDeath = 0.3f;

    eng::Ref<eng::NavMeshAgent> Agent;  // found on its own object at start
    eng::Ref<eng::Animator> Ani;
    eng::Ref<eng::AudioSource> AudioSet;
    std::shared_ptr<eng::AudioClip> DeadClip;
    std::shared_ptr<eng::AudioClip> IdleClip;
    bool IsDead = false;
    AIState CurrentState = AIState::Move;
    float IdleTime = 5;
    float AddTime = 0;

    void VisitFields(eng::FieldVisitor& f) override;

    void EnterIdle();
    void EnterMove();
    void EnterDead();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void PlayOnce(const std::shared_ptr<eng::AudioClip>& clip);
};

}  // namespace cat
