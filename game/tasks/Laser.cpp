#include "game/tasks/Laser.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/tasks/CatTaskSupport.h"
#include "game/tasks/StateController.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

namespace {
constexpr int kLaserAction = 1;
constexpr float kRayLength = 100;
constexpr float kStepSeconds = 0.5f;
constexpr int kScratch = 3;
constexpr int kPounce = 10;
}  // namespace

void Laser::VisitFields(eng::FieldVisitor& f) {
    CatMovement::VisitFields(f);
    f("PropsIDValue", PropsIDValue);
    f("targetOffset", targetOffset);
    f("moveDistance1", moveDistance1);
    f("moveDistance2", moveDistance2);
    f("moveDistance3", moveDistance3);
    f("scratchClip", scratchClip);
    f("IsOneShot", IsOneShot);
}

void Laser::OnAwake() {
    CatMovement::OnAwake();
    if (StateController* controller = StateController::Instance.get()) {
        LaserLine = controller->LaserLine;
        LaserPotTrans = controller->GetTargetTrans("LaserPot");
    }
    if (LaserPotTrans) BeforePos = LaserPotTrans->position();
}

void Laser::OnStart() {
    CatMovement::OnStart();
    State.clear();
    EnterMove();
}

TaskStatus Laser::OnUpdate() {
    PointerStep();
    return PropsIDValue.Value() == kLaserAction ? TaskStatus::Running : TaskStatus::Success;
}

void Laser::PointerStep() {
    eng::RaycastHit hit;
    if (LaserPotTrans && eng::Input::GetMouseButton(0) && CastPointer("MoveLand", kRayLength, hit)) {
        if (LaserLine && LaserLine->positionCount() > 1) LaserLine->SetPosition(1, hit.point);
        SetVec = hit.point + eng::Vector3{0, targetOffset.Value(), 0};
        LaserPotTrans->position(SetVec);
        const float jumped = eng::Vector3::Distance(SetVec, BeforePos);
        BeforePos = SetVec;
        if (State == "Scratch") {
            const float d = eng::Vector3::Distance(transform().position(), SetVec);
            if (d < moveDistance1.Value()) {
            } else if (d > moveDistance3.Value()) {
                EnterMove();
            } else if (jumped >= moveDistance2.Value()) {
                EnterJump();
            } else {
                EnterMove();
            }
        } else if (State != "Jump" && State != "Move") {
            EnterMove();
        }
    }
    StateStep();
}

void Laser::StateStep() {
    const float dt = eng::Time::deltaTime();
    if (State == "Move") {
        if (LaserPotTrans) FollowGoal(LaserPotTrans->position());
        if (HasArrived()) {
            Stop();
            if (catAni) catAni->SetBool("Move", false);
            EnterScratch();
        }
        Face(Velocity(), 0.1f);
    } else if (State == "Scratch") {
        ScratchTime += dt;
        if (ScratchTime > kStepSeconds && !NowOrNextHasTag(catAni.get(), "Digging")) {
            ScratchTime = 0;
            if (catAni) {
                catAni->SetInteger("ActionID", kScratch);
                catAni->SetTrigger("EnterAction");
            }
        }
    } else if (State == "Jump") {
        JumpTime += dt;
        if (LaserPotTrans) Face(LaserPotTrans->position() - transform().position(), 0.1f);
        if (JumpTime > kStepSeconds && !NowOrNextHasTag(catAni.get(), "Jump")) EnterScratch();
    }
}

void Laser::EnterMove() {
    State = "Move";
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->isStopped(false);
    if (LaserPotTrans) FollowGoal(LaserPotTrans->position());
    if (catAni) {
        catAni->SetFloat("MoveSpeed", 1);
        catAni->SetBool("Move", true);
    }
}

void Laser::EnterJump() {
    State = "Jump";
    JumpTime = 0;
    if (catAni) {
        catAni->SetInteger("ActionID", kPounce);
        catAni->SetTrigger("EnterAction");
    }
}

void Laser::EnterScratch() {
    State = "Scratch";
    ScratchTime = 0;
    if (catAni) {
        catAni->SetInteger("ActionID", kScratch);
        catAni->SetTrigger("EnterAction");
    }
    if (StateController::Instance) StateController::Instance->PlaySound(scratchClip.Value(), IsOneShot.Value());
}

void Laser::OnEnd() {
    if (catAni) {
        catAni->SetBool("Move", false);
        catAni->SetFloat("MoveSpeed", 0);
    }
    CatMovement::OnEnd();
}

}  // namespace cat::tasks
