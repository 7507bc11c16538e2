#pragma once
// The cat sleeps: "EnterSleep" and "Sleeping" on start (the sleep clip's event shows the sleeping
// face); Energy grows by 0.03 each update until 100. At the end "Sleeping" goes off and the
// controller wakes the face, which nothing else would do.
#include "engine/anim/Animator.h"
#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"
#include "game/character/PlayerAniController.h"

namespace cat::tasks {

class CatSleep : public eng::bt::Action {
    PAW_TASK(CatSleep)
    eng::bt::SharedFloat Energy;
    eng::Ref<eng::Animator> CatAni;

    void VisitFields(eng::FieldVisitor& f) override { f("Energy", Energy); }
    void OnStart() override {
        if (!CatAni) CatAni = GetComponent<eng::Animator>();
        if (!CatAni) return;
        CatAni->SetTrigger("EnterSleep");
        CatAni->SetBool("Sleeping", true);
    }
    eng::bt::TaskStatus OnUpdate() override {
        Energy = Energy.Value() + 0.03f;
        return Energy.Value() < 100 ? eng::bt::TaskStatus::Running : eng::bt::TaskStatus::Success;
    }
    void OnEnd() override {
        if (CatAni) CatAni->SetBool("Sleeping", false);
        if (auto* controller = GetComponent<PlayerAniController>()) controller->ExitSleep();
    }
};

}  // namespace cat::tasks
