#include "game/toys/RatAI.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/toys/RatManager.h"

namespace cat {

void RatAI::VisitFields(eng::FieldVisitor& f) {
    f("Agent", Agent);
    f("Ani", Ani);
    f("AudioSet", AudioSet);
    f("DeadClip", DeadClip);
    f("IdleClip", IdleClip);
    f("IsDead", IsDead);
    f("CurrentState", CurrentState);
    f("IdleTime", IdleTime);
    f("AddTime", AddTime);
}

void RatAI::OnEnable() { IsDead = false; }

void RatAI::Start() {
    Agent = GetComponent<eng::NavMeshAgent>();
    Ani = GetComponent<eng::Animator>();
    AudioSet = GetComponent<eng::AudioSource>();
}

void RatAI::Update() {
    switch (CurrentState) {
    case AIState::Move:
        if (!Agent || Agent->remainingDistance() < kArrived) {
            PlayOnce(IdleClip);
            EnterIdle();
        }
        break;
    case AIState::Idle:
        AddTime += eng::Time::deltaTime();
        if (AddTime >= IdleTime) EnterMove();
        break;
    case AIState::Dead:
        break;
    }
}

void RatAI::EnterIdle() {
    CurrentState = AIState::Idle;
    if (Agent) Agent->isStopped(true);
    AddTime = 0;
    if (Ani) {
        Ani->SetInteger("IdleType", eng::Random::Range(0, 2));
        Ani->SetBool("Move", false);
    }
}

void RatAI::EnterMove() {
    CurrentState = AIState::Move;
    if (Agent && RatManager::Instance) {
        Agent->SetDestination(RatManager::Instance->GetMovePoint());
        Agent->speed = eng::Random::Range(0.5f, 1.0f);
        Agent->isStopped(false);
    }
    if (Ani) Ani->SetBool("Move", true);
}

void RatAI::EnterDead() {
    CurrentState = AIState::Dead;
    IsDead = true;
    if (Agent) Agent->isStopped(true);
    if (Ani) Ani->SetBool("Move", false);
    PlayOnce(DeadClip);
    if (RatManager::Instance) RatManager::Instance->KillRat();
}

void RatAI::OnTriggerEnter(eng::Collider& other) {
    if (IsDead || !other.CompareTag("Animal")) return;
    EnterDead();
    Destroy(&gameObject(), kGoneAfterDeath);
}

void RatAI::PlayOnce(const std::shared_ptr<eng::AudioClip>& clip) {
    if (AudioSet && clip) AudioSet->PlayOneShot(clip);
}

}  // namespace cat
