#include "game/world/MoveTouchSet.h"

namespace cat {

void MoveTouchSet::VisitFields(eng::FieldVisitor& f) { f("BlendShapes", BlendShapes); }

void MoveTouchSet::OnEnable() {
    for (int key = 0; key < 3; ++key) Weight(key, 0);
    StartCoroutine(Sequence());
}

void MoveTouchSet::Weight(int key, float value) {
    if (BlendShapes && key < BlendShapes->blendShapeCount()) BlendShapes->SetBlendShapeWeight(key, value);
}

eng::Co MoveTouchSet::Sequence() {
    co_await eng::Wait::Seconds(5.5f);
    Weight(0, 100);
    co_await eng::Wait::Seconds(1);
    Weight(0, 0);
    Weight(1, 100);
    co_await eng::Wait::Seconds(1);
    Weight(1, 0);
    Weight(2, 100);
}

}  // namespace cat
