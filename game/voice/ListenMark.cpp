#include "game/voice/ListenMark.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace cat {

void ListenMark::VisitFields(eng::FieldVisitor& f) {
    f("Repeat", Repeat);
    f("Mark", Mark);
    f("MarkIcon", MarkIcon);
    f("ListenColor", ListenColor);
    f("SpeakColor", SpeakColor);
    f("ListenIcon", ListenIcon);
    f("SpeakIcon", SpeakIcon);
    f("SwellPerLoudness", SwellPerLoudness);
}

eng::Color ListenMark::ColorFor(RepeatStates state) const {
    return state == RepeatStates::Speak ? SpeakColor : ListenColor;
}

void ListenMark::Start() {
    if (!Repeat) Repeat = GetComponentInParent<RepeatStateMachine>();
    if (Mark) m_baseScale = Mark->transform().localScale();
    if (!Repeat) return;
    m_stateChanged = Repeat->stateChanged.Connect([this](RepeatStates state) { Show(state); });
    Show(Repeat->currentState());
}

void ListenMark::Show(RepeatStates state) {
    if (!Mark) return;
    Mark->SetActive(Shows(state));
    if (auto* image = Mark->GetComponent<eng::Image>()) image->color = ColorFor(state);
    if (MarkIcon) MarkIcon->text = state == RepeatStates::Speak ? SpeakIcon : ListenIcon;
    Mark->transform().localScale(m_baseScale);
}

void ListenMark::LateUpdate() {
    if (!Mark || !Repeat || Repeat->currentState() != RepeatStates::Listen) return;
    // A loud word swells the ear, up to half again its size.
    const float swell = std::min(0.5f, SwellPerLoudness * Repeat->avgVol());
    Mark->transform().localScale(m_baseScale * (1.0f + swell));
}

}  // namespace cat
