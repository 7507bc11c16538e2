// The navigation room as the player sees it: a click beyond the pit sends the walker over the
// jump link to the clicked spot, drawn there; the N key tints the walkable floor and hides the
// tint again.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/NavDebugOverlay.h"
#include "app/ProgramSetup.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/backend/sdl/WindowFixture.h"

namespace eng {
namespace {

using test::Rgb;

class NavPlaygroundWindowTest : public test::WindowFixture {
protected:
    void SetUp() override {
        app::ProgramSetup::RegisterEverything();
        WindowFixture::SetUp();
        if (IsSkipped()) return;
        app::NavDebugOverlay::Install(h.app());
        h.LoadScene("NavPlayground");
        Frame();
    }
    Vector3 OnScreen(const Vector3& world) { return Camera::main()->WorldToScreenPoint(world); }
    void Push(SDL_Event e) {
        SDL_PushEvent(&e);
        Frame();
    }
    void ClickAt(const Vector3& world) {
        const Vector3 p = OnScreen(world);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = height - static_cast<int>(p.y);  // window rows run top down
            Push(e);
        }
    }
    void PressN() {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = SDLK_n;
            e.key.keysym.scancode = SDL_SCANCODE_N;
            Push(e);
        }
    }
    Rgb Pixel(const Vector3& world) {
        const Vector3 p = OnScreen(world);
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(NavPlaygroundWindowTest, AClickBeyondThePitSendsTheWalkerOverTheLink) {
    auto* walker = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
    ClickAt({2.6f, 0, 4.1f});
    Frame(480);
    EXPECT_EQ(walker->linksCrossed(), 1);
    const Vector3 at = walker->transform().position();
    EXPECT_NEAR(at.x, 2.6f, 0.3f);
    EXPECT_NEAR(at.z, 4.1f, 0.3f);
    const Rgb drawn = Pixel(at);
    EXPECT_GT(drawn.g, drawn.r + 40) << "the green walker is drawn where it stands";
}

TEST_F(NavPlaygroundWindowTest, TheNKeyTintsTheWalkableFloor) {
    const Vector3 openFloor{-3.5f, 0, 3.8f};
    const Rgb plain = Pixel(openFloor);
    PressN();
    Frame();
    const Rgb tinted = Pixel(openFloor);
    EXPECT_GT(tinted.b - tinted.r, plain.b - plain.r + 15) << "blue over the walkable floor";
    PressN();
    Frame();
    const Rgb again = Pixel(openFloor);
    EXPECT_LE(std::abs(again.b - plain.b) + std::abs(again.r - plain.r), 6);
}

}  // namespace
}  // namespace eng
