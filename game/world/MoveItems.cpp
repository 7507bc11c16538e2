#include "game/world/MoveItems.h"

#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectQueries.h"

namespace cat {

void MoveItems::VisitFields(eng::FieldVisitor& f) {
    f("playerControl", playerControl);
    f("ChildItem", ChildItem);
    f("ChildAni", ChildAni);
    f("CurrentAniType", CurrentAniType);
    f("MoveTime", MoveTime);
    f("StartPos", StartPos);
    f("IsMove", IsMove);
    f("Shows", Shows);
}

void MoveItems::Awake() {
    if (!playerControl) playerControl = eng::FindObjectOfType<PlayerAniController>();
}

void MoveItems::Start() {
    if (auto* camera = eng::Camera::main()) StartPos = camera->transform().position();
    if (playerControl)
        m_moveComplete = playerControl->MoveComplete.Connect([self = eng::Ref<MoveItems>(this)](eng::Object*, int type) {
            if (self) self->OnMoveComplete(type);
        });
}

void MoveItems::OnMoveComplete(int type) {
    const bool showing = ChildItem && ChildItem->activeSelf();
    if (type == CurrentAniType && !IsMove) {
        if (auto* camera = eng::Camera::main()) {
            eng::Tween::Kill(camera->transform());
            camera->transform().position(StartPos);
        }
        IsMove = true;
        ++Shows;
        if (ChildItem) ChildItem->SetActive(true);
        if (ChildAni) ChildAni->SetTrigger("Play");
        Invoke([this] {
            if (ChildItem) ChildItem->SetActive(false);
            IsMove = false;
        }, MoveTime);
        return;
    }
    if ((type == -1 && IsMove) || (type != CurrentAniType && showing)) Hide();
}

void MoveItems::Hide() {
    IsMove = false;
    CancelInvoke();
    if (ChildItem) ChildItem->SetActive(false);
}

}  // namespace cat
