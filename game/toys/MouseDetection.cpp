#include "game/toys/MouseDetection.h"

#include "engine/scene/GameObject.h"

namespace cat {

void MouseDetection::VisitFields(eng::FieldVisitor& f) {
    f("AudioSet", AudioSet);
    f("PathSet", PathSet);
    f("Col", Col);
    f("Ren", Ren);
}

void MouseDetection::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Animal")) return;
    if (PathSet) PathSet->Kill();
    if (AudioSet) AudioSet->Play();
    if (Col) Col->enabled(false);
    for (auto& renderer : Ren)
        if (renderer) renderer->enabled(false);
    Destroy(&gameObject(), kGoneAfter);
}

}  // namespace cat
