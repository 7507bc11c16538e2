#pragma once
// Shows what the cat's voice repeat is doing on a stand-in for the cat's animation: a marker
// over the cat takes a colour per state and, while the cat listens, swells with the loudness
// it hears. The listening and talking animations replace it once the cat has its own.
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "game/voice/RepeatStateMachine.h"

namespace cat {

class ListenMark : public eng::Behaviour {
    PAW_COMPONENT(ListenMark)
    eng::Ref<RepeatStateMachine> Repeat;
    eng::Ref<eng::Renderer> Mark;
    eng::Color IdleColor{0.75f, 0.75f, 0.75f, 1};
    eng::Color ListenColor{0.2f, 0.85f, 0.3f, 1};
    eng::Color SpeakColor{1.0f, 0.6f, 0.1f, 1};
    eng::Color BusyColor{0.35f, 0.35f, 0.4f, 1};
    float SwellPerLoudness = 1.5f;  // extra scale per unit of peak loudness while listening

    void VisitFields(eng::FieldVisitor& f) override;

    eng::Color ColorFor(RepeatStates state) const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Show(RepeatStates state);

    eng::Ref<RepeatStateMachine> m_subscribed;
    eng::EventToken m_token = 0;
    eng::Vector3 m_baseScale{1, 1, 1};
};

}  // namespace cat
