#pragma once
// The scene's event system: finds the UI elements under a pointer and sends them pointer events.
// EventSystem::current() is the most recently enabled one, or null when the scene has none.
//
// Hit-testing walks every active Canvas; a Graphic is hit when it is a raycast target, active and
// enabled, its rectangle on screen contains the point, and no CanvasGroup above it blocks
// raycasts. Front-most first: higher canvas sort order, then later in the hierarchy.
//
// Each frame (Update) the primary pointer (touch 0 / mouse button 0) is dispatched: down to the
// pressed element, up to it again, click when released over the same element, drag while moved
// beyond the drag threshold.
#include <vector>

#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class GameObject;
class Graphic;

class EventSystem : public Behaviour {
    PAW_COMPONENT(EventSystem)
public:
    static EventSystem* current();

    // Whether a raycast-target UI element is under the pointer: -1 is the mouse, any other id the
    // touch with that finger id (0 is also the mouse). A finger that is not down is over nothing.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Raycast-target graphics under a screen point (pixels, origin bottom-left), front-most first.
    std::vector<Graphic*> RaycastAll(Vector2 screenPosition) const;
    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    void SetSelectedGameObject(GameObject* selected) { m_selected = selected; }

    static void ResetStatics();

    static inline StaticsRegistration s_statics{&EventSystem::ResetStatics};  // every new App calls it

    int pixelDragThreshold = 10;
    void VisitFields(FieldVisitor& f) override { f("pixelDragThreshold", pixelDragThreshold); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PressPrimary(Vector2 position);
    void MovePrimary(Vector2 position, Vector2 delta);
    void ReleasePrimary(Vector2 position);
    void UpdateHover(Vector2 position);

    static inline Ref<EventSystem> s_current;

    Ref<GameObject> m_selected;
    Ref<GameObject> m_hovered;
    PointerEventData m_press;
    Ref<GameObject> m_clickTarget;  // the click handler under the press
    Ref<GameObject> m_dragTarget;   // the drag handler under the press
    bool m_pressing = false;
    bool m_hoverChecked = false;
    Vector2 m_lastHoverPosition;
};

}  // namespace eng
