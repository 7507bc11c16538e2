/*
 * Chooses once, at start, which screen side the canvas scaler follows.
 */
#include "game/startup/UIResolution.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

namespace cat {

void UIResolution::Awake() { CanvasSet = gameObject().GetComponent<eng::CanvasScaler>(); }

void UIResolution::Start() {
    if (!CanvasSet) return;
    float r = static_cast<float>(eng::Screen::height()) / static_cast<float>(eng::Screen::width());
    // 2048 x 1536 upright gives 1.33 and follows the height; 1080 x 1920 gives 1.78 and follows
    // the width.
    if (r < 1.5f) {
        if (CanvasSet->matchWidthOrHeight < 1) CanvasSet->matchWidthOrHeight = 1;
    } else if (CanvasSet->matchWidthOrHeight > 0.1f) {
        CanvasSet->matchWidthOrHeight = 0;
    }
}

}  // namespace cat
