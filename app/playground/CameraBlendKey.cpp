#include "app/playground/CameraBlendKey.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace app {

void CameraBlendKey::VisitFields(eng::FieldVisitor& f) {
    f("mixer", mixer);
    f("key", key);
    f("wideIndex", wideIndex);
    f("closeIndex", closeIndex);
    f("duration", duration);
    f("closeUp", closeUp);
    f("presses", presses);
}

void CameraBlendKey::Toggle() {
    if (!mixer) return;
    closeUp = !closeUp;
    ++presses;
    m_fromWide = mixer->GetWeight(wideIndex);
    m_fromClose = mixer->GetWeight(closeIndex);
    m_elapsed = 0;
    m_blending = true;
}

void CameraBlendKey::Update() {
    if (auto code = eng::KeyNames::FromName(key); code && eng::Input::GetKeyDown(*code)) Toggle();
    if (!m_blending || !mixer) return;
    m_elapsed += eng::Time::deltaTime();
    float t = duration > 0 ? std::min(m_elapsed / duration, 1.0f) : 1.0f;
    float wide = closeUp ? 0.0f : 1.0f;
    mixer->SetWeight(wideIndex, m_fromWide + (wide - m_fromWide) * t);
    mixer->SetWeight(closeIndex, m_fromClose + ((1 - wide) - m_fromClose) * t);
    m_blending = t < 1;
}

}  // namespace app
