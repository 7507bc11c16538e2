#include "game/scenepack/AnimalWatch.h"

#include "engine/scene/GameObject.h"
#include "game/scenepack/VisibleControl.h"

namespace cat::scenepack {

void AnimalWatch::VisitFields(eng::FieldVisitor& f) {
    f("Control", Control);
    f("Center", Center);
    f("Size", Size);
}

void AnimalWatch::OnBecameVisible() {
    if (Control) Control->WakeAnimal();
}

}  // namespace cat::scenepack
