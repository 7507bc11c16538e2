#include "game/startup/UIResolution.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

namespace cat {

void UIResolution::Awake() { CanvasSet = gameObject().GetComponent<eng::CanvasScaler>(); }

void UIResolution::Start() { Apply(); }

void UIResolution::Update() {
    if (eng::Screen::width() != m_width || eng::Screen::height() != m_height) Apply();
}

void UIResolution::Apply() {
    m_width = eng::Screen::width();
    m_height = eng::Screen::height();
    if (!CanvasSet || m_width <= 0) return;
    float r = static_cast<float>(m_height) / static_cast<float>(m_width);
    if (r < 1.5f) {
        if (CanvasSet->matchWidthOrHeight < 1) CanvasSet->matchWidthOrHeight = 1;
    } else if (CanvasSet->matchWidthOrHeight > 0.1f) {
        CanvasSet->matchWidthOrHeight = 0;
    }
}

}  // namespace cat
