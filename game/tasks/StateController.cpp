#include "game/tasks/StateController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/UiActions.h"
#include "game/menus/UIOutDoor.h"

namespace cat {

namespace {
constexpr size_t kLaserProp = 0;
constexpr size_t kPlayProp = 1;
constexpr int kNoAction = 0;
constexpr int kLaser = 1;
constexpr int kCatPlay = 2;
constexpr int kTalking = 3;
}  // namespace

void StateController::VisitFields(eng::FieldVisitor& f) {
    f("SceneProps", SceneProps);
    f("StateTree", StateTree);
    f("AudioSet", AudioSet);
    f("MixCamera", MixCamera);
    f("LaserLine", LaserLine);
    f("AimSet", AimSet);
    f("Props", Props);
    f("AimTarget", AimTarget);
    f("MoveArea", MoveArea);
    f("L_xlimit", L_xlimit);
    f("R_xlimit", R_xlimit);
    f("F_zlimit", F_zlimit);
    f("B_zlimit", B_zlimit);
    f("Move_Pos", Move_Pos);
    f("TartgetTrans", TartgetTrans);
    f("CurrentAction", CurrentAction);
    f("currentTree", currentTree);
}

void StateController::RegisterReceivers() {
    eng::UiActions::Register<StateController>("ExitSpecialAction", &StateController::ExitSpecialAction);
    eng::UiActions::Register<StateController>("EnterSpecialAction", &StateController::EnterSpecialAction);
    eng::UiActions::Register<StateController>("Test", &StateController::Test);
}

void StateController::Awake() {
    Instance = this;
    if (auto* agent = GetComponent<eng::NavMeshAgent>()) agent->updateRotation = false;
}

void StateController::Start() {
    if (!MoveArea) return;
    const eng::Vector3 s = MoveArea->transform().localScale();
    L_xlimit = 0.5f * s.x;
    R_xlimit = -0.5f * s.x;
    F_zlimit = -0.5f * s.z;
    B_zlimit = 0.5f * s.z;
}

int StateController::PropID() const {
    if (!StateTree) return kNoAction;
    return StateTree->GetVariableValue<int32_t>("PropID").value_or(kNoAction);
}

void StateController::SetPropID(int value) {
    if (StateTree) StateTree->SetVariableValue<int32_t>("PropID", value);
}

void StateController::ShowProp(size_t index, bool shown) {
    if (index < Props.size() && Props[index]) Props[index]->SetActive(shown);
    if (!AimSet) return;
    if (shown) {
        AimSet->target = index < AimTarget.size() ? AimTarget[index] : eng::Ref<eng::Transform>();
        AimSet->enabled(true);
    } else if (AimSet->enabled()) {
        AimSet->enabled(false);
    }
}

void StateController::EnterSpecialAction(const std::string& name) {
    // A new action over a running one first leaves the running one cleanly (its prop hidden, the
    // aim off), so two props are never shown at once.
    LeaveCurrentAction();
    if (UIOutDoor::instance) UIOutDoor::instance->EnterAction();
    CurrentAction = name;
    if (name == "Laser") {
        SetPropID(kLaser);
        ShowProp(kLaserProp, true);
    } else if (name == "CatPlay") {
        SetPropID(kCatPlay);
        ShowProp(kPlayProp, true);
    } else if (name == "Talking") {
        SetPropID(kTalking);
    }
}

void StateController::LeaveCurrentAction() {
    if (CurrentAction == "Laser" || CurrentAction == "CatPlay") {
        SetPropID(kNoAction);
        ShowProp(CurrentAction == "Laser" ? kLaserProp : kPlayProp, false);
    } else if (CurrentAction == "Talking") {
        SetPropID(kNoAction);
    }
}

void StateController::ExitSpecialAction() {
    LeaveCurrentAction();
    if (UIOutDoor::instance) UIOutDoor::instance->ExitAction();
    CurrentAction.clear();
}

eng::Vector3 StateController::GetTarget() {
    const eng::Vector3 c = MoveArea ? MoveArea->transform().position() : transform().position();
    Move_Pos = eng::Vector3{eng::Random::Range(c.x + R_xlimit, c.x + L_xlimit), transform().position().y,
                            eng::Random::Range(c.z + F_zlimit, c.z + B_zlimit)};
    if (TartgetTrans) TartgetTrans->position(Move_Pos);
    return Move_Pos;
}

eng::Ref<eng::Transform> StateController::GetTargetTrans(const std::string& name) const {
    for (const cat::Props& prop : SceneProps)
        if (prop.GetName == name) return prop.PropTrans;
    return {};
}

void StateController::PlaySound(const std::shared_ptr<eng::AudioClip>& clip, bool oneShot) {
    if (!clip || !AudioSet) return;
    if (oneShot) {
        AudioSet->PlayOneShot(clip);
        return;
    }
    AudioSet->clip = clip;
    AudioSet->Play();
}

void StateController::Test() {
    if (!currentTree) return;
    for (eng::bt::Task* task : currentTree->ActiveTasks()) eng::Log::Info("ExecutionStatus == " + task->name());
    auto need = [&](const char* name) { return std::to_string(currentTree->GetVariableValue<float>(name).value_or(0)); };
    eng::Log::Info("Hunger == " + need("Hunger") + "  Fatigue == " + need("Fatigue") + "  Happyness == " + need("Happyness"));
    const auto* animator = currentTree->GetComponent<eng::Animator>();
    const int32_t state = animator ? animator->GetCurrentAnimatorStateInfo(0).shortNameHash : 0;
    eng::Log::Info("m_ClipName == " + std::to_string(state));
}

}  // namespace cat
