/*
 * Turns the primary pointer's input into press, drag, click and hover events on UI objects. Update
 * reads the input service and runs the press, move, release and hover steps in that order; the
 * first three share m_press, and UiLayout::Hit tells which graphic is in front. The object that
 * gets an event is the nearest one up the hierarchy with an enabled handler, so a graphic may sit
 * below the control that reacts. Click and drag targets are chosen at the press and held in Refs,
 * which the later steps read again before sending.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiLayout.h"

namespace eng {
namespace {

// The nearest object, from go up through its parents, with an enabled component of handler
// type T; nullptr when there is none.
template <class T>
GameObject* FindHandlerObject(GameObject* go) {
    for (; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
        for (const auto& c : go->components()) {
            if (!dynamic_cast<T*>(c.get()) || c->IsDestroyRequested()) continue;
            // Components that are not behaviours have no enabled state to ask for, so they count
            // as enabled; the test also guards the cast.
            if (c->IsBehaviour() && !static_cast<Behaviour*>(c.get())->isActiveAndEnabled()) continue;
            return go;
        }
    }
    return nullptr;
}

// Sends an event to every enabled handler of type T on go.
template <class T, class Fn>
void Send(GameObject* go, Fn fn) {
    if (!go) return;
    // Handlers are gathered before any of them runs, because one may add or remove components and
    // upset a loop over components().
    std::vector<T*> handlers;
    for (const auto& c : go->components()) {
        auto* h = dynamic_cast<T*>(c.get());
        if (!h || c->IsDestroyRequested()) continue;
        if (c->IsBehaviour() && !static_cast<Behaviour*>(c.get())->isActiveAndEnabled()) continue;
        handlers.push_back(h);
    }
    for (T* h : handlers) fn(*h);
}

GameObject* FrontMost(Vector2 p) {
    auto hits = UiLayout::Hit(p);
    return hits.empty() ? nullptr : &hits.front().graphic->gameObject();
}

}  // namespace

void EventSystem::ResetStatics() { s_current = nullptr; }

EventSystem* EventSystem::current() { return s_current.get(); }

void EventSystem::OnEnable() { s_current = this; }

void EventSystem::OnDisable() {
    // Only the current system clears the pointer: if B was enabled after A, disabling A leaves B
    // current.
    if (s_current.get() == this) s_current = nullptr;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<Graphic*> out;
    for (const UiElement& e : UiLayout::Hit(screenPosition)) out.push_back(e.graphic);
    return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    InputService& input = Input::Service();
    Vector2 position;
    if (pointerId == -1) {
        position = input.mousePosition();
    } else if (const Touch* touch = input.FindTouch(pointerId)) {
        position = touch->position;
    } else {
        return false;
    }
    return !UiLayout::Hit(position).empty();
}

void EventSystem::Update() {
    InputService& input = Input::Service();
    const Touch* primary = input.FindTouch(0);
    Vector2 position = input.mousePosition();
    // The steps are separate ifs, not a chain, so a tap that goes down and up within one frame is
    // still pressed and then released.
    if (input.GetMouseButtonDown(0)) PressPrimary(position);
    if (m_pressing && primary && primary->phase == TouchPhase::Moved) MovePrimary(position, primary->deltaPosition);
    // A missing touch 0 also ends the press, so it cannot stay held when no button-up is seen.
    if (m_pressing && (input.GetMouseButtonUp(0) || !primary)) ReleasePrimary(position);
    UpdateHover(position);
}

void EventSystem::PressPrimary(Vector2 position) {
    m_pressing = true;
    m_press = PointerEventData{};
    m_press.pointerId = 0;
    m_press.position = position;
    m_press.pressPosition = position;
    GameObject* hit = FrontMost(position);
    GameObject* downTarget = FindHandlerObject<IPointerDownHandler>(hit);
    GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
    m_clickTarget = clickTarget;
    m_dragTarget = FindHandlerObject<IDragHandler>(hit);
    // With no down handler the click handler's object stands in, so it can still be selected and
    // receive the pointer up.
    m_press.pointerPress = downTarget ? downTarget : clickTarget;
    // A press that hits nothing leaves the selection as it was.
    if (hit) m_selected = m_press.pointerPress ? m_press.pointerPress.get() : hit;
    Send<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(m_press); });
}

void EventSystem::MovePrimary(Vector2 position, Vector2 delta) {
    m_press.position = position;
    m_press.delta = delta;
    if (!m_dragTarget) return;
    if (!m_press.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100, which is not below 100, so the drag begins.
        if ((position - m_press.pressPosition).sqrMagnitude() < threshold * threshold) return;
        m_press.dragging = true;
        Send<IBeginDragHandler>(m_dragTarget.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(m_press); });
        // A drag handled elsewhere than the press takes the click away.
        if (m_dragTarget.get() != m_clickTarget.get()) m_clickTarget = nullptr;
    }
    // Also reached on the frame the drag begins, so OnBeginDrag is followed at once by the first
    // OnDrag.
    Send<IDragHandler>(m_dragTarget.get(), [&](IDragHandler& h) { h.OnDrag(m_press); });
}

void EventSystem::ReleasePrimary(Vector2 position) {
    m_pressing = false;
    m_press.position = position;
    Send<IPointerUpHandler>(m_press.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(m_press); });
    GameObject* releasedOver = FindHandlerObject<IPointerClickHandler>(FrontMost(position));
    // Compares handler objects, not graphics, so pressing a button's label and releasing over its
    // background still clicks. The null test matters because releasedOver may be null too.
    if (m_clickTarget && releasedOver == m_clickTarget.get())
        Send<IPointerClickHandler>(releasedOver, [&](IPointerClickHandler& h) { h.OnPointerClick(m_press); });
    if (m_press.dragging)
        Send<IEndDragHandler>(m_dragTarget.get(), [&](IEndDragHandler& h) { h.OnEndDrag(m_press); });
    // Reset only after the events above, since their handlers are given m_press and may read these
    // values.
    m_press.dragging = false;
    m_press.pointerPress = nullptr;
    m_clickTarget = nullptr;
    m_dragTarget = nullptr;
}

void EventSystem::UpdateHover(Vector2 position) {
    // The flag lets the first check through even when the pointer sits at the initial value of
    // m_lastHoverPosition.
    if (m_hoverChecked && position == m_lastHoverPosition) return;  // the pointer rested
    m_hoverChecked = true;
    m_lastHoverPosition = position;
    GameObject* now = FindHandlerObject<IPointerEnterHandler>(FrontMost(position));
    if (now == m_hovered.get()) return;
    PointerEventData data;
    data.position = position;
    // Enter and exit handlers are looked up separately, so the exit may go to a parent of the
    // hovered object.
    if (GameObject* old = FindHandlerObject<IPointerExitHandler>(m_hovered.get()))
        Send<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    m_hovered = now;
    Send<IPointerEnterHandler>(now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace eng
