#include "game/world/HideChild.h"

namespace cat {

void HideChild::VisitFields(eng::FieldVisitor& f) {
    f("child", child);
    f("Milk", Milk);
}

void HideChild::OnEnable() {
    if (child) child->SetActive(true);
    if (Milk) Milk->SetActive(false);
    StartCoroutine(ThenResult());
}

eng::Co HideChild::ThenResult() {
    co_await eng::Wait::Seconds(kEffectSeconds);
    if (child) child->SetActive(false);
    if (Milk) Milk->SetActive(true);
}

}  // namespace cat
