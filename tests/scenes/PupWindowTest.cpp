// The pup of the navigation room as the player sees it: its yellow ball and its coat are drawn
// where they stand, and the C key blends the view to a close-up in which the pup is drawn
// several times larger, under the close-up's narrower field of view.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/ProgramSetup.h"
#include "engine/camera/MixingCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/backend/sdl/WindowFixture.h"

namespace eng {
namespace {

using test::Rgb;

class PupWindowTest : public test::WindowFixture {
protected:
    void SetUp() override {
        app::ProgramSetup::RegisterEverything();
        WindowFixture::SetUp();
        if (IsSkipped()) return;
        h.LoadScene("NavPlayground");
        Frame();
    }
    Vector3 OnScreen(const std::string& path) {
        return Camera::main()->WorldToScreenPoint(GameObject::Find(path)->transform().position());
    }
    Rgb PixelOf(const std::string& path) {
        const Vector3 p = OnScreen(path);
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void PressC() {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = SDLK_c;
            e.key.keysym.scancode = SDL_SCANCODE_C;
            SDL_PushEvent(&e);
            Frame();
        }
    }
    static bool IsCoat(Rgb c) { return c.r > c.b + 40 && c.g > c.b + 20; }
};

TEST_F(PupWindowTest, TheCKeyBlendsToACloseUpOfThePup) {
    const Rgb ball = PixelOf("Ball");
    EXPECT_GT(ball.r, 180);
    EXPECT_GT(ball.g, 150);
    EXPECT_LT(ball.b, 110) << "the yellow ball";
    EXPECT_TRUE(IsCoat(PixelOf("Pup/Head")));
    const float wideSize = Vector3::Distance(OnScreen("Pup/Head"), OnScreen("Pup/Tail"));

    PressC();
    Frame(90);
    auto* mixer = GameObject::Find("CameraRig")->GetComponent<MixingCamera>();
    EXPECT_EQ(mixer->weights, (std::vector<float>{0, 1}));
    EXPECT_NEAR(Camera::main()->fieldOfView, 50.0f, 0.01f);
    EXPECT_TRUE(IsCoat(PixelOf("Pup/Head"))) << "the close-up looks at the pup's head";
    const float closeSize = Vector3::Distance(OnScreen("Pup/Head"), OnScreen("Pup/Tail"));
    EXPECT_GT(closeSize, 3 * wideSize) << "drawn " << closeSize << " px long against " << wideSize;
}

}  // namespace
}  // namespace eng
