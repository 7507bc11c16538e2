#include "game/tasks/CatPlay.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/tasks/CatTaskSupport.h"
#include "game/tasks/StateController.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

namespace {
constexpr int kPlayAction = 2;
constexpr float kRayLength = 100;
constexpr float kStepSeconds = 0.5f;
constexpr int kPaw = 9;
constexpr int kStand = 11;
}  // namespace

void CatPlay::VisitFields(eng::FieldVisitor& f) {
    CatMovement::VisitFields(f);
    f("PropsIDValue", PropsIDValue);
    f("moveDistance1", moveDistance1);
    f("moveDistance2", moveDistance2);
    f("scratchClip", scratchClip);
    f("standClip", standClip);
    f("IsOneShot", IsOneShot);
}

void CatPlay::OnAwake() {
    CatMovement::OnAwake();
    if (StateController::Instance) PropTrans = StateController::Instance->GetTargetTrans("CatPlay");
}

void CatPlay::OnStart() {
    CatMovement::OnStart();
    State.clear();
    EnterMove();
}

TaskStatus CatPlay::OnUpdate() {
    PointerStep();
    return PropsIDValue.Value() == kPlayAction ? TaskStatus::Running : TaskStatus::Success;
}

void CatPlay::PointerStep() {
    eng::RaycastHit hit;
    if (PropTrans && CastPointer("MoveLand", kRayLength, hit)) {
        TargetVec = hit.point;
        SetVec = eng::Vector3{hit.point.x, PropTrans->position().y, hit.point.z};
        PropTrans->position(SetVec);
        if (State == "Scratch") {
            const float d = eng::Vector3::Distance(transform().position(), TargetVec);
            if (d < moveDistance1.Value()) {
            } else if (d > moveDistance2.Value()) {
                EnterStanding();
            } else {
                EnterMove();
            }
        } else if (State != "Standing" && State != "Move") {
            EnterMove();
        }
    }
    StateStep();
}

void CatPlay::StateStep() {
    const float dt = eng::Time::deltaTime();
    if (State == "Move") {
        if (PropTrans) FollowGoal(AtCatHeight(PropTrans->position()));
        Face(Velocity(), 0.1f);
        if (HasArrived()) {
            Stop();
            if (catAni) catAni->SetBool("Move", false);
            EnterScratch();
        }
    } else if (State == "Scratch") {
        ScratchTime += dt;
        Face(TargetVec - transform().position(), 0.1f);
        if (ScratchTime > kStepSeconds && !NowOrNextHasTag(catAni.get(), "Attack_paw")) {
            ScratchTime = 0;
            Trigger(kPaw, scratchClip.Value());
        }
    } else if (State == "Standing") {
        JumpTime += dt;
        if (PropTrans) Face(PropTrans->position() - transform().position(), 0.1f);
        if (JumpTime > kStepSeconds && !CurrentHasTag(catAni.get(), "Stand") && !NextHasTag(catAni.get(), "Stand"))
            EnterMove();
    }
}

void CatPlay::Trigger(int actionId, const std::shared_ptr<eng::AudioClip>& clip) {
    if (catAni) {
        catAni->SetInteger("ActionID", actionId);
        catAni->SetTrigger("EnterAction");
    }
    if (StateController::Instance) StateController::Instance->PlaySound(clip, IsOneShot.Value());
}

void CatPlay::EnterMove() {
    eng::Log::Info("Enter Move");
    State = "Move";
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->isStopped(false);
    if (PropTrans) FollowGoal(AtCatHeight(PropTrans->position()));
    if (catAni) {
        catAni->SetFloat("MoveSpeed", 1);
        catAni->SetBool("Move", true);
    }
}

void CatPlay::EnterScratch() {
    eng::Log::Info("Enter Scratch");
    State = "Scratch";
    ScratchTime = 0;
    Trigger(kPaw, scratchClip.Value());
}

void CatPlay::EnterStanding() {
    eng::Log::Info("Enter Standing");
    State = "Standing";
    JumpTime = 0;
    Trigger(kStand, standClip.Value());
}

void CatPlay::OnEnd() {
    if (catAni) {
        catAni->SetBool("Move", false);
        catAni->SetFloat("MoveSpeed", 0);
    }
    CatMovement::OnEnd();
}

}  // namespace cat::tasks
