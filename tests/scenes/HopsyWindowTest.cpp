// The hopping game's scene in the real window.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/HopsyComponents.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/platforms/PlatformController.h"
#include "minigames/hopsy/player/PlayerController.h"
#include "tests/engine/backend/sdl/WindowFixture.h"

namespace eng {
namespace {

using test::Rgb;

class HopsyWindowTest : public test::WindowFixture {
protected:
    void SetUp() override {
        Tidewell::RegisterHopsyComponents();
        WindowFixture::SetUp();
    }
    // Reads the pixel where the main camera projects a world point. The position is cut down to
    // whole pixels, so callers must pass a point that lies inside the view.
    Rgb AtWorld(const Vector3& world) {
        Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(HopsyWindowTest, TheLevelsGradientIsBehindTheBallAndTheFirstPlatform) {
    h.LoadScene("Hopsy_Ingame");
    Frame(3);
    auto& level = Tidewell::IngameManager::Instance->listLevelConfig.front();
    // Rows count from the bottom of the window, so height - 4 lies just under the top edge and 4
    // just above the lower one.
    EXPECT_TRUE(Near(At(4, height - 4), Bytes(level.backgroundTopColor), 24)) << "top of the view";
    EXPECT_TRUE(Near(At(4, 4), Bytes(level.backgroundBottomColor), 24)) << "bottom of the view";

    // Once it has landed on the first platform the ball rises in the open, out of any shadow.
    auto& player = *Tidewell::PlayerController::Instance;
    // Stops after 120 frames at the latest; the colour check below then decides the outcome.
    for (int frame = 0; frame < 120 && player.TargetY() < 1; ++frame) Frame();
    Frame(8);
    Rgb ball = AtWorld(player.transform().position());
    // A margin between channels leaves room for shading: red 200 passes with blue 130 but not with
    // blue 150.
    EXPECT_GT(ball.r, ball.b + 60) << "the pink ball is at its projected place";
    Tidewell::PlatformController& first = *Tidewell::IngameManager::Instance->ListPlatformControl().front();
    // Both samples are offsets from the platform's position, so they follow it wherever the level
    // puts it.
    Rgb platform = AtWorld(first.transform().position() + Vector3(0.6f, 0.15f, 0));
    EXPECT_FALSE(Near(platform, AtWorld(first.transform().position() + Vector3(6, 0, 0)), 20))
        << "the platform differs from the sky beside it";
}

}  // namespace
}  // namespace eng
