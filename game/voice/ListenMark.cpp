/*
 * Colours and scales a marker from a RepeatStateMachine: its state event drives the colour, and
 * LateUpdate polls its loudness for the size.
 */
#include "game/voice/ListenMark.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cat {

void ListenMark::VisitFields(eng::FieldVisitor& f) {
    f("Repeat", Repeat);
    f("Mark", Mark);
    f("IdleColor", IdleColor);
    f("ListenColor", ListenColor);
    f("SpeakColor", SpeakColor);
    f("BusyColor", BusyColor);
    f("SwellPerLoudness", SwellPerLoudness);
}

eng::Color ListenMark::ColorFor(RepeatStates state) const {
    switch (state) {
        case RepeatStates::Idle: return IdleColor;
        case RepeatStates::Listen: return ListenColor;
        case RepeatStates::Speak: return SpeakColor;
        // PlayAction, Pause, Stop and Restart share this colour.
        default: return BusyColor;
    }
}

void ListenMark::Start() {
    if (!Repeat) Repeat = GetComponentInParent<RepeatStateMachine>();
    // Must precede Show, which resets the marker to this scale.
    if (Mark) m_baseScale = Mark->transform().localScale();
    if (!Repeat) return;
    // Kept apart from Repeat so that OnDestroy unsubscribes from the machine that issued the
    // token.
    m_subscribed = Repeat;
    m_token = Repeat->stateChanged.Subscribe([this](RepeatStates state) { Show(state); });
    // The event reports changes alone, so the present state is shown by hand.
    Show(Repeat->currentState());
}

void ListenMark::OnDestroy() {
    if (m_subscribed) m_subscribed->stateChanged.Unsubscribe(m_token);
}

void ListenMark::Show(RepeatStates state) {
    if (!Mark) return;
    if (eng::Material* material = Mark->material()) material->color = ColorFor(state);
    if (state != RepeatStates::Listen) Mark->transform().localScale(m_baseScale);
}

void ListenMark::LateUpdate() {
    if (!Mark || !Repeat || Repeat->currentState() != RepeatStates::Listen) return;
    // Scales from the base, so frames do not compound: loudness 0.4 gives 1 + 1.5 * 0.4 = 1.6.
    Mark->transform().localScale(m_baseScale * (1.0f + SwellPerLoudness * Repeat->avgVol()));
}

}  // namespace cat
