#pragma once
// The real window with the game's components registered, and a left click as the player makes
// one: pressed and released over a control, a frame each.
#include <SDL2/SDL.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComponents.h"
#include "tests/engine/backend/sdl/WindowFixture.h"

namespace eng::test {

class SceneWindowFixture : public WindowFixture {
protected:
    void SetUp() override {
        cat::RegisterGameComponents();
        WindowFixture::SetUp();
    }

    // A click at the centre of a control's rectangle.
    void ClickOn(GameObject& control) {
        Vector3 corners[4];
        control.GetComponent<RectTransform>()->GetWorldCorners(corners);
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;  // screen pixels, origin bottom-left
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(centre.x);
            e.button.y = height - static_cast<int>(centre.y);  // window rows run top down
            SDL_PushEvent(&e);
            Frame();
        }
    }
};

}  // namespace eng::test
