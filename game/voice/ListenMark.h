#pragma once
// Shows what the cat's voice repeat is doing with a badge on the screen: an ear while the cat
// listens (swelling with the loudness it hears), a speech bubble while it talks, nothing while it
// waits or is busy. The badge is part of the user interface, never an object in the room, so it
// never shows in a photo of the cat.
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/voice/RepeatStateMachine.h"

namespace cat {

class ListenMark : public eng::Behaviour {
    PAW_COMPONENT(ListenMark)
    eng::Ref<RepeatStateMachine> Repeat;
    eng::Ref<eng::GameObject> Mark;  // the badge; its Image takes the state's colour
    eng::Ref<eng::Text> MarkIcon;    // the icon on it
    eng::Color ListenColor{0.33f, 0.72f, 0.40f, 1};
    eng::Color SpeakColor{0.96f, 0.56f, 0.20f, 1};
    std::string ListenIcon = "\xef\x8a\xa2";  // an ear, in the icon font
    std::string SpeakIcon = "\xef\x81\xb5";   // a speech bubble
    float SwellPerLoudness = 1.5f;  // extra scale per unit of peak loudness while listening

    void VisitFields(eng::FieldVisitor& f) override;

    // Whether the badge shows in this state, and in which colour.
    static bool Shows(RepeatStates state) { return state == RepeatStates::Listen || state == RepeatStates::Speak; }
    eng::Color ColorFor(RepeatStates state) const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Show(RepeatStates state);

    eng::EventConnection m_stateChanged;  // from Start for the mark's life
    eng::Vector3 m_baseScale{1, 1, 1};
};

}  // namespace cat
