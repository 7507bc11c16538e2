/*
 * Turns a frame's mouse or stick input into one pointer: a press flag, a held flag and a screen
 * position. Sample gives the mouse priority and clears m_fingerDown, so a stick still pushed when
 * the button lifts counts as a fresh press.
 */
#include "minigames/hopsy/player/PrimaryPointer.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/platform/Screen.h"

namespace Tidewell {

void PrimaryPointer::Sample() {
    if (eng::Input::GetMouseButton(0) || eng::Input::GetMouseButtonDown(0)) {
        m_fingerDown = false;
        m_pressed = eng::Input::GetMouseButtonDown(0);
        m_held = true;
        eng::Vector3 mouse = eng::Input::mousePosition();
        m_position = {mouse.x, mouse.y};
        return;
    }
    SampleVirtualFinger();
}

void PrimaryPointer::SampleVirtualFinger() {
    float stick = eng::InputManager::ActiveDevice().LeftStick.X;
    float width = static_cast<float>(eng::Screen::width());
    float height = static_cast<float>(eng::Screen::height());
    // Centring the stick keeps m_fingerX and m_position, so the next press can resume there.
    if (stick == 0.0f) {
        m_fingerDown = false;
        m_pressed = false;
        m_held = false;
        return;
    }
    m_pressed = !m_fingerDown;
    // On a screen 1000 wide, a finger lifted at 700 presses again at 700, but one lifted at 960
    // restarts at 500. The press frame itself adds no movement.
    if (m_pressed && (m_fingerX < 0 || m_fingerX <= 0.05f * width || m_fingerX >= 0.95f * width))
        m_fingerX = 0.5f * width;  // start again from the middle once an edge was reached
    else if (!m_pressed)
        m_fingerX += stick * kFingerSpeed * width * eng::Time::deltaTime();
    if (m_fingerX < 0 || m_fingerX > width) {
        // The finger ran off the screen: lift it; the next frame presses again in the middle.
        m_fingerX = m_fingerX < 0 ? 0.0f : width;
        m_fingerDown = false;
        m_held = false;
        m_pressed = false;
        return;
    }
    m_fingerDown = true;
    m_held = true;
    m_position = {m_fingerX, 0.5f * height};
}

}  // namespace Tidewell
