#pragma once
// A two-stage prop: the effect (`child`) for 2 s each time it becomes active, then its result
// (`Milk`).
#include "engine/core/Co.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cat {

class HideChild : public eng::Behaviour {
    PAW_COMPONENT(HideChild)
    static constexpr float kEffectSeconds = 2;
    eng::Ref<eng::GameObject> child;
    eng::Ref<eng::GameObject> Milk;

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void OnEnable() override;

private:
    eng::Co ThenResult();
};

}  // namespace cat
