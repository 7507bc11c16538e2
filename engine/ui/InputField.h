#pragma once
// A one-line text entry: a tap focuses it, typed text is added (up to characterLimit
// characters, 0 for no limit), Backspace removes the last character, Return or a press
// elsewhere ends the edit. The text shows in textComponent; the placeholder shows while empty.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {

class InputField : public Selectable, public IPointerClickHandler {
    PAW_COMPONENT(InputField)
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int32_t characterLimit = 0;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    void VisitFields(FieldVisitor& f) override;
    void OnPointerClick(PointerEventData& eventData) override;

    const std::string& text() const { return m_text; }
    void text(const std::string& value);
    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Characters, not bytes (UTF-8).
    static size_t CharacterCount(const std::string& utf8);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Type(const std::string& typed);
    void Backspace();
    void Show();

    std::string m_text;
    bool m_focused = false;
    int64_t m_focusedFrame = -1;
};

}  // namespace eng
