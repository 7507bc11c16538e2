#pragma once
// Base of the on-screen controls: a user-interface graphic that takes the first finger (or the
// mouse) that comes down on it and follows that finger until it lifts. Fingers are tracked by
// id, so a stick and a button work at the same time. While TouchManager::ControlsEnabled() is
// false the control lets go, draws nothing and is not touchable.
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace eng {

class TouchControl : public Graphic {
public:
    bool IsRaycastTarget() const override;
    bool held() const { return m_finger >= 0; }

protected:
    void Update() override;
    void OnDisable() override;
    bool Shown() const;

    virtual void OnTouchBegan(Vector2 screenPosition) = 0;
    virtual void OnTouchHeld(Vector2 screenPosition) = 0;
    virtual void OnTouchEnded() = 0;

private:
    void Release();
    int m_finger = -1;
};

}  // namespace eng
