#include "minigames/hopsy/autoplay/HopsyViewAutoPlayer.h"

#include <cmath>

#include "engine/core/DemoMode.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Tidewell {

void HopsyViewAutoPlayer::VisitFields(eng::FieldVisitor& f) {
    f("thinkTime", thinkTime);
    f("homePlayButton", homePlayButton);
    f("reviveButton", reviveButton);
    f("claimButton", claimButton);
    f("endGamePlayButton", endGamePlayButton);
}

bool HopsyViewAutoPlayer::Ready(const eng::RectTransform* button) {
    if (!button || !button->gameObject().activeInHierarchy()) return false;
    auto* control = button->gameObject().GetComponent<eng::Button>();
    if (control && !control->IsInteractable()) return false;
    // Grown to full size and faded fully in, through every parent below the canvas (which
    // carries the screen's scale).
    for (const eng::Transform* t = &button->transform(); t && t->parent(); t = t->parent()) {
        if (std::fabs(t->localScale().x - 1.0f) > 0.2f) return false;
        if (auto* group = t->gameObject().GetComponent<eng::CanvasGroup>(); group && group->alpha < 0.99f) return false;
    }
    return true;
}

// The claim comes before playing on; the revive whenever it is offered.
eng::RectTransform* HopsyViewAutoPlayer::Choose() const {
    for (eng::RectTransform* button : {reviveButton.get(), claimButton.get(), endGamePlayButton.get(), homePlayButton.get()})
        if (Ready(button)) return button;
    return nullptr;
}

void HopsyViewAutoPlayer::Update() {
    if (!eng::DemoMode::requested) return;
    if (m_down) {
        eng::Input::Service().MouseButtonUp(0, m_at);
        m_down = false;
        return;
    }
    eng::RectTransform* button = Choose();
    if (button != m_seen) {
        m_seen = button;
        m_seenFor = 0;
        return;
    }
    if (!button) return;
    m_seenFor += eng::Time::unscaledDeltaTime();
    if (m_seenFor < thinkTime) return;
    Tap(*button);
    m_seen = nullptr;
}

void HopsyViewAutoPlayer::Tap(eng::RectTransform& button) {
    eng::Vector3 corners[4];
    button.GetWorldCorners(corners);
    m_at = eng::Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    eng::Log::Info("Hopsy bot: presses " + button.gameObject().name());
    eng::Input::Service().MouseMove(m_at);
    eng::Input::Service().MouseButtonDown(0, m_at);
    m_down = true;
}

}  // namespace Tidewell
