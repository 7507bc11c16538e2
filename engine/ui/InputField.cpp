/*
 * Keeps the text as UTF-8 and edits it at its end, by whole characters. Typing, Backspace and
 * outside callers all go through text(value), which refreshes the display and then raises
 * onValueChanged, only if the text differs. Update reads input only while the field is focused;
 * focus starts in ActivateInputField and ends in DeactivateInputField, which raises onEndEdit once
 * for each edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx, so counting the others counts
// characters.
bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

void InputField::VisitFields(FieldVisitor& f) {
    Selectable::VisitFields(f);
    f("textComponent", textComponent);
    f("placeholder", placeholder);
    f("characterLimit", characterLimit);
    f("text", m_text);
}

size_t InputField::CharacterCount(const std::string& utf8) {
    size_t count = 0;
    for (unsigned char c : utf8)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

void InputField::text(const std::string& value) {
    if (value == m_text) return;
    m_text = value;
    Show();
    onValueChanged.Raise(m_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::ActivateInputField() {
    m_focused = true;
    m_focusedFrame = Time::frameCount();
    if (auto* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    m_focused = false;
    onEndEdit.Raise(m_text);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Type(const std::string& typed) {
    std::string next = m_text;
    size_t count = CharacterCount(next);
    for (size_t i = 0; i < typed.size();) {
        // Measures the whole character first, so that it is added or dropped as one and never
        // split.
        size_t length = 1;
        while (i + length < typed.size() && IsContinuationByte(static_cast<unsigned char>(typed[i + length]))) ++length;
        const unsigned char first = static_cast<unsigned char>(typed[i]);
        const bool control = first < 0x20 || first == 0x7f;
        // Control characters are dropped, leaving Backspace and Return to the key checks in
        // Update. The limit only stops additions: longer text set by code is kept.
        if (!control && (characterLimit <= 0 || count < static_cast<size_t>(characterLimit))) {
            next.append(typed, i, length);
            ++count;
        }
        i += length;
    }
    text(next);
}

void InputField::Backspace() {
    if (m_text.empty()) return;
    // Steps back to the last character's first byte: for the bytes C3 A9 it moves from A9 to C3,
    // and both go.
    size_t end = m_text.size() - 1;
    while (end > 0 && IsContinuationByte(static_cast<unsigned char>(m_text[end]))) --end;
    text(m_text.substr(0, end));
}

void InputField::Show() {
    if (textComponent) textComponent->text = m_text;
    if (placeholder) placeholder->gameObject().SetActive(m_text.empty());
}

void InputField::Update() {
    if (!m_focused) return;
    // A press anywhere else ends the edit (not the press that focused the field).
    if (Input::GetMouseButtonDown(0) && m_focusedFrame != Time::frameCount()) {
        auto* rect = gameObject().GetComponent<RectTransform>();
        const Vector3 mouse = Input::mousePosition();
        if (!rect || !rect->ContainsScreenPoint({mouse.x, mouse.y})) {
            DeactivateInputField();
            return;
        }
    }
    // Typed text goes in before Return is checked, so onEndEdit carries characters that arrived in
    // the same frame.
    if (const std::string typed = Input::inputString(); !typed.empty()) Type(typed);
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace eng
