/*
 * Steers by feeding mouse events to the input service, one step per frame. Update presses in the
 * middle of the screen, then slides the finger by the horizontal distance between ball and next
 * platform, converted from world units to pixels. m_down and m_finger carry the gesture from frame
 * to frame, and Release ends it.
 */
#include "minigames/hopsy/autoplay/HopsyAutoPlayer.h"

#include <cmath>

#include "engine/core/DemoMode.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/platforms/PlatformController.h"
#include "minigames/hopsy/player/PlayerController.h"

namespace Tidewell {

void HopsyAutoPlayer::VisitFields(eng::FieldVisitor& f) {
    f("gain", gain);
    f("maxTravel", maxTravel);
    f("deadZone", deadZone);
}

float HopsyAutoPlayer::WorldUnitsPerPixel() const {
    float width = static_cast<float>(eng::Screen::width());
    float height = static_cast<float>(eng::Screen::height());
    float left = PlayerController::PointerWorldX({0, height * 0.5f});
    float right = PlayerController::PointerWorldX({width, height * 0.5f});
    // An average over the full width at mid-height; a width of 0 yields 0, which Update takes as
    // "don't move".
    return width > 0 ? (right - left) / width : 0.0f;
}

void HopsyAutoPlayer::Release() {
    // Sends the button-up just once per press, so Update may call this on every frame without a
    // living ball.
    if (m_down) eng::Input::Service().MouseButtonUp(0, m_finger);
    m_down = false;
}

void HopsyAutoPlayer::Update() {
    if (!eng::DemoMode::requested) return;
    PlayerController* player = PlayerController::Instance.get();
    IngameManager* game = IngameManager::Instance.get();
    if (!player || !game || player->PlayerState() != PlayerState::Player_Living) {
        Release();
        return;
    }
    float width = static_cast<float>(eng::Screen::width());
    float height = static_cast<float>(eng::Screen::height());
    if (!m_down) {
        m_finger = {width * 0.5f, height * 0.5f};
        eng::Input::Service().MouseButtonDown(0, m_finger);
        m_down = true;
        // The press gets a frame to itself; sliding starts on the next one.
        return;
    }
    PlatformController* next = game->NextPlatformAbove(player->TargetY());
    if (!next) return;
    float error = next->transform().position().x - player->transform().position().x;
    if (std::fabs(error) < deadZone) return;
    // With gain 1, an error of 2 is cut to 0.8 units. At 0.02 units per pixel the finger moves 40
    // pixels, say from 200 to 240.
    float travel = eng::Mathf::Clamp(error * gain, -maxTravel, maxTravel);
    float perPixel = WorldUnitsPerPixel();
    if (perPixel <= 0) return;
    float x = m_finger.x + travel / perPixel;
    // On a 400-pixel screen the finger stays between 20 and 380.
    if (x < width * 0.05f || x > width * 0.95f) {
        Release();  // lift near the edge; the next frame presses again in the middle
        return;
    }
    m_finger.x = x;
    eng::Input::Service().MouseMove(m_finger);
}

}  // namespace Tidewell
