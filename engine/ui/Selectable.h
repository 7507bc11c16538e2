#pragma once
// Base of controls (Button, Toggle): whether it can be used, and the tint of its target graphic
// in each state (normal, highlighted under the mouse, pressed, disabled). A control is usable
// when it is interactable and no CanvasGroup above it says otherwise.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition : int32_t { None = 0, ColorTint = 1 };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // none: the Graphic on this object

    void VisitFields(FieldVisitor& f) override;
    bool interactable() const { return m_interactable; }
    void interactable(bool value);
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // Puts the state's tint on the target graphic (the UI draw pass calls it every frame).
    void RefreshTint();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;
};

}  // namespace eng
