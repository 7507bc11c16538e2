#pragma once
// The cat eats: "EnterEat" and "Eating" on start; Strength grows by 0.1 each update until it
// reaches targetValue; "Eating" off at the end.
#include "engine/anim/Animator.h"
#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"

namespace cat::tasks {

class CatEating : public eng::bt::Action {
    PAW_TASK(CatEating)
    eng::bt::SharedFloat Strength;
    eng::bt::SharedFloat targetValue = 100;
    eng::Ref<eng::Animator> CatAni;

    void VisitFields(eng::FieldVisitor& f) override {
        f("Strength", Strength);
        f("targetValue", targetValue);
    }
    void OnStart() override {
        if (!CatAni) CatAni = GetComponent<eng::Animator>();
        if (!CatAni) return;
        CatAni->SetTrigger("EnterEat");
        CatAni->SetBool("Eating", true);
    }
    eng::bt::TaskStatus OnUpdate() override {
        Strength = Strength.Value() + 0.1f;
        return Strength.Value() < targetValue.Value() ? eng::bt::TaskStatus::Running : eng::bt::TaskStatus::Success;
    }
    void OnEnd() override {
        if (CatAni) CatAni->SetBool("Eating", false);
    }
};

}  // namespace cat::tasks
