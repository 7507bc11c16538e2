/*
 * Swells the button and lets it shrink back, taking its rest scale on enable and restoring it on
 * disable.
 */
#include "game/menus/ButtonPulse.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace cat {

void ButtonPulse::VisitFields(eng::FieldVisitor& f) {
    f("Amount", Amount);
    f("Frequency", Frequency);
}

void ButtonPulse::OnEnable() {
    m_restScale = transform().localScale();
    m_startTime = eng::Time::unscaledTime();
}

void ButtonPulse::OnDisable() { transform().localScale(m_restScale); }

void ButtonPulse::Update() {
    const float phase = (eng::Time::unscaledTime() - m_startTime) * Frequency * 2 * std::numbers::pi_v<float>;
    // The cosine part runs from 0 to 2, so an Amount of 0.08 moves the factor between 1 and 1.08,
    // starting at 1.
    const float grow = 1 + Amount * 0.5f * (1 - std::cos(phase));
    transform().localScale(m_restScale * grow);
}

}  // namespace cat
