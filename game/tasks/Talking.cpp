#include "game/tasks/Talking.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/character/PlayerAniController.h"
#include "game/tasks/CatTaskSupport.h"
#include "game/tasks/StateController.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

namespace {
constexpr int kTalkingAction = 3;
constexpr float kRayLength = 800;
constexpr float kSwipePixels = 80;
}  // namespace

void Talking::VisitFields(eng::FieldVisitor& f) {
    f("PropID", PropID);
    f("TouchHead", TouchHead);
    f("TouchBelly", TouchBelly);
    f("TouchLeftFeet", TouchLeftFeet);
    f("TouchRightFeet", TouchRightFeet);
}

void Talking::OnAwake() {
    ani = GetComponent<eng::Animator>();
    Repeat = GetComponent<RepeatStateMachine>();
}

void Talking::OnStart() {
    if (!Repeat) return;
    m_repeatWasEnabled = Repeat->enabled();
    Repeat->enabled(true);
    Repeat->currentState(RepeatStates::PlayAction);
}

TaskStatus Talking::OnUpdate() {
    if (PropID.Value() != kTalkingAction) return TaskStatus::Success;
    if (eng::Input::GetMouseButtonDown(0)) {
        eng::RaycastHit hit;
        if (CastPointer("PlayerAni", kRayLength, hit)) isCanClick = true;
        const eng::Vector3 at = eng::Input::mousePosition();
        TouchBegin = eng::Vector2{at.x, at.y};
    }
    if (eng::Input::GetMouseButtonUp(0)) ReleaseTest();
    return TaskStatus::Running;
}

void Talking::ReleaseTest() {
    if (isCanClick) {
        const float dx = eng::Input::mousePosition().x - TouchBegin.x;
        eng::RaycastHit hit;
        if (dx >= -kSwipePixels && dx <= kSwipePixels && CastPointer("PlayerAni", kRayLength, hit) && hit.collider) {
            const int type = PlayerAniController::TouchTypeOf(hit.collider->gameObject().name());
            if (type != 0) TouchReaction(type);
        }
    }
    isCanClick = false;
}

void Talking::TouchReaction(int type) {
    if (ani) {
        ani->SetInteger("TouchID", type);
        ani->SetTrigger("EnterTouch");
    }
    const SharedAudioclip* clips[] = {&TouchHead, &TouchBelly, &TouchLeftFeet, &TouchRightFeet};
    if (StateController::Instance) StateController::Instance->PlaySound(clips[type - 1]->Value(), false);
    if (Repeat) Repeat->currentState(RepeatStates::PlayAction);
}

void Talking::OnEnd() {
    // Back to how the talk found it: the repeat of the cat's home keeps listening afterwards.
    if (Repeat && Repeat->enabled() != m_repeatWasEnabled) Repeat->enabled(m_repeatWasEnabled);
}

}  // namespace cat::tasks
