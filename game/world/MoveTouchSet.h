#pragma once
// A timed sequence of three shape keys, each time it becomes active: all three at 0, then after
// 5.5 s key 0 full, a second later key 1, a second after that key 2 (each replacing the last).
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Co.h"
#include "engine/scene/Component.h"

namespace cat {

class MoveTouchSet : public eng::Behaviour {
    PAW_COMPONENT(MoveTouchSet)
    eng::Ref<eng::SkinnedMeshRenderer> BlendShapes;  // with at least three shape keys

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void OnEnable() override;

private:
    void Weight(int key, float value);
    eng::Co Sequence();
};

}  // namespace cat
