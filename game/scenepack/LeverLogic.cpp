#include "game/scenepack/LeverLogic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "game/movement/PlayerMove.h"

namespace cat::scenepack {

void LeverLogic::VisitFields(eng::FieldVisitor& f) {
    f("LeverAnimator", LeverAnimator);
    f("StatueAnimatorToEnable", StatueAnimatorToEnable);
    f("Player", Player);
    f("Distance", Distance);
    f("PopUp", PopUp);
    f("canActivate", canActivate);
    f("finish", finish);
}

void LeverLogic::Start() {
    if (!Player)
        if (auto* cat = eng::FindObjectOfType<PlayerMove>()) Player = &cat->transform();
}

void LeverLogic::ShowHint(bool show) {
    if (PopUp && PopUp->activeSelf() != show) PopUp->SetActive(show);
    canActivate = show;
}

void LeverLogic::OnTriggerStay(eng::Collider&) {
    const bool near = Player && eng::Vector3::Distance(Player->position(), transform().position()) < Distance;
    ShowHint(near && !finish);
}

void LeverLogic::OnTriggerExit(eng::Collider&) { ShowHint(false); }

void LeverLogic::LateUpdate() {
    if (!canActivate || !eng::Input::GetMouseButtonDown(0)) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(eng::Input::mousePosition()), hit, kTapReach)) return;
    const eng::Transform* struck = hit.transform();
    if (!struck) return;
    const std::string& name = struck->gameObject().name();
    if (name == "PopUp" || name.find("SwitchLogic") != std::string::npos) Activate();
}

void LeverLogic::Activate() {
    finish = true;
    eng::Log::Info("LeverLogic " + gameObject().name() + ": the lever is pulled");
    if (LeverAnimator) LeverAnimator->SetTrigger("ActivateLever");
    if (StatueAnimatorToEnable) StatueAnimatorToEnable->SetTrigger("ActivateStatue");
    if (auto* source = GetComponent<eng::AudioSource>()) source->Play();
    ShowHint(false);
}

}  // namespace cat::scenepack
