/*
 * Follows one finger from the moment it lands on the control until it lifts, and passes that on to
 * the derived class through the touch hooks. Update either follows the held finger or looks for a
 * new one.
 */
#include "engine/ui/TouchControl.h"

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/TouchManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

bool TouchControl::Shown() const { return TouchManager::ControlsEnabled(); }

bool TouchControl::IsRaycastTarget() const { return raycastTarget && Shown(); }

void TouchControl::Release() {
    // Makes repeated calls harmless: OnTouchEnded runs once per hold, with held() already false.
    if (m_finger < 0) return;
    m_finger = -1;
    OnTouchEnded();
}

void TouchControl::OnDisable() {
    // Without this, a control disabled during a hold would leave its virtual input set.
    Release();
    Graphic::OnDisable();
}

void TouchControl::Update() {
    if (!Shown()) {
        Release();
        return;
    }
    InputService& input = Input::Service();
    if (m_finger >= 0) {
        const Touch* touch = input.FindTouch(m_finger);
        if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
            Release();
        } else {
            OnTouchHeld(touch->position);
        }
        return;
    }
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    for (int i = 0; i < input.touchCount(); ++i) {
        Touch t = input.GetTouch(i);
        // A finger that slides in from outside is past Began and is not taken.
        if (t.phase != TouchPhase::Began || !rt->ContainsScreenPoint(t.position)) continue;
        m_finger = t.fingerId;
        OnTouchBegan(t.position);
        OnTouchHeld(t.position);
        return;
    }
}

}  // namespace eng
