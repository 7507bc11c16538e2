#include "game/world/MoveItems2.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectQueries.h"

namespace cat {

void MoveItems2::VisitFields(eng::FieldVisitor& f) {
    f("playerControl", playerControl);
    f("ChildItem", ChildItem);
    f("ChildAni", ChildAni);
    f("CurrentAniType", CurrentAniType);
    f("MoveTime", MoveTime);
    f("IsMove", IsMove);
    f("IsDelayShow", IsDelayShow);
    f("DelayShowTime", DelayShowTime);
    f("Clips", Clips);
    f("ClipTime", ClipTime);
    f("IsCameraMove", IsCameraMove);
    f("Movetarget", Movetarget);
    f("CameraSet", CameraSet);
    f("DelayTime", DelayTime);
    f("MoveCameraTime", MoveCameraTime);
    f("DelayBackTime", DelayBackTime);
    f("StartPos", StartPos);
    f("StartRot", StartRot);
    f("Shows", Shows);
}

void MoveItems2::Awake() {
    if (!playerControl) playerControl = eng::FindObjectOfType<PlayerAniController>();
}

void MoveItems2::Start() {
    if (auto* camera = Flown()) {
        StartPos = camera->position();
        StartRot = camera->rotation();
    }
    if (playerControl)
        m_moveComplete = playerControl->MoveComplete.Connect([self = eng::Ref<MoveItems2>(this)](eng::Object*, int type) {
            if (self) self->OnMoveComplete(type);
        });
}

void MoveItems2::OnMoveComplete(int type) {
    if (type == -1) {
        if (IsMove) StopShow();
        return;
    }
    if (type == CurrentAniType) {
        if (!IsMove) Begin();
        return;
    }
    if ((ChildItem && ChildItem->activeSelf()) || IsMove) StopShow();
}

void MoveItems2::Begin() {
    ++Shows;
    const size_t timed = std::min(Clips.size(), ClipTime.size());  // the shorter list counts
    for (size_t i = 0; i < timed; ++i) {
        Invoke([this, clip = Clips[i]] {
            if (!playerControl || !playerControl->AudioSet) return;
            playerControl->AudioSet->clip = clip;
            playerControl->AudioSet->Play();
        }, ClipTime[i]);
    }
    IsMove = true;
    if (ChildItem) {
        if (IsDelayShow) Invoke([this] { ShowItem(); }, DelayShowTime);
        else ShowItem();
    }
    Invoke([this] {
        if (ChildItem) ChildItem->SetActive(false);
        if (!IsCameraMove) IsMove = false;  // with the flight, the camera's return ends it
    }, MoveTime);
    if (IsCameraMove) Invoke([this] { FlyOut(); }, DelayTime);
}

void MoveItems2::ShowItem() {
    if (ChildItem) ChildItem->SetActive(true);
    if (ChildAni) ChildAni->SetTrigger("Play");
}

void MoveItems2::StopShow() {
    IsMove = false;
    CancelInvoke();
    StopAllCoroutines();
    if (ChildItem && ChildItem->activeSelf()) ChildItem->SetActive(false);
    ResetCamera();
}

eng::Transform* MoveItems2::Flown() const {
    if (CameraSet) return CameraSet.get();
    auto* camera = eng::Camera::main();
    return camera ? &camera->transform() : nullptr;
}

void MoveItems2::ResetCamera() {
    if (!IsCameraMove) return;
    auto* camera = Flown();
    if (!camera) return;
    eng::Tween::Kill(*camera);
    camera->position(StartPos);
    camera->rotation(StartRot);
}

void MoveItems2::FlyOut() {
    auto* camera = Flown();
    if (!camera || !Movetarget) return;
    eng::Tween::Move(*camera, Movetarget->position(), MoveCameraTime);
    eng::Tween::Rotate(*camera, Movetarget->rotation(), MoveCameraTime);
    Invoke([this] { FlyBack(); }, DelayBackTime);
}

void MoveItems2::FlyBack() {
    auto* camera = Flown();
    if (!camera) return;
    eng::Tween::Move(*camera, StartPos, MoveCameraTime).OnComplete([self = eng::Ref<MoveItems2>(this)] {
        if (self) self->IsMove = false;
    });
    eng::Tween::Rotate(*camera, StartRot, MoveCameraTime);
}

}  // namespace cat
