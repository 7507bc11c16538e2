#pragma once
// Like MoveItems, for a bigger show of one action: the prop (at once or after DelayShowTime),
// sounds played on the cat's voice at their times (Clips[i] after ClipTime[i]; of two lists of
// different lengths the shorter counts), and a camera flight to a viewpoint and back. With the
// flight, the show lasts until the camera is back, even after the prop has gone. In a room whose
// camera a mixing rig places, CameraSet names the rig's view to fly (the rig then carries the
// real camera along).
//   Awake    finds the cat's controller if unset
//   Start    StartPos and StartRot from the main camera; listens to MoveComplete
//   the listening ends with the component
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/character/PlayerAniController.h"

namespace cat {

class MoveItems2 : public eng::Behaviour {
    PAW_COMPONENT(MoveItems2)
    eng::Ref<PlayerAniController> playerControl;
    eng::Ref<eng::GameObject> ChildItem;  // optional
    eng::Ref<eng::Animator> ChildAni;     // optional, with the trigger "Play"
    int32_t CurrentAniType = 4;
    float MoveTime = 10;
    bool IsMove = false;
    bool IsDelayShow = false;
    float DelayShowTime = 0;
    std::vector<std::shared_ptr<eng::AudioClip>> Clips;
    std::vector<float> ClipTime;
    bool IsCameraMove = false;
    eng::Ref<eng::Transform> Movetarget;
    // What flies: the main camera, or where a camera rig drives it, the rig's view it shows.
    eng::Ref<eng::Transform> CameraSet;
    float DelayTime = 0;
    float MoveCameraTime = 1;
    float DelayBackTime = 3;
    eng::Vector3 StartPos;
    eng::Quaternion StartRot = eng::Quaternion::identity();
    int32_t Shows = 0;  // shows started (the inspector shows it)

    void VisitFields(eng::FieldVisitor& f) override;
    void OnMoveComplete(int type);

protected:
    void Awake() override;
    void Start() override;

private:
    void Begin();
    void ShowItem();
    void StopShow();
    void ResetCamera();
    void FlyOut();
    void FlyBack();
    eng::Transform* Flown() const;
    eng::EventConnection m_moveComplete;
};

}  // namespace cat
