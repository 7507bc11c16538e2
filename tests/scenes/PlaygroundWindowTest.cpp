// The playground as the player sees it: the trigger zone glows once the balls have rolled down
// the ramp into it, and the stick rolls the green ball across the floor on screen.
#include <gtest/gtest.h>

#include "app/ProgramSetup.h"
#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/backend/sdl/WindowFixture.h"

namespace eng {
namespace {

using test::Rgb;

class PlaygroundWindowTest : public test::WindowFixture {
protected:
    void SetUp() override {
        app::ProgramSetup::RegisterEverything();
        WindowFixture::SetUp();
        if (IsSkipped()) return;
        h.LoadScene("PhysicsPlayground");
        Frame();
    }
    // Where the front face of the zone's box shows, a little inside its lower edge.
    Rgb ZoneFront() {
        GameObject* zone = GameObject::Find("TriggerZone");
        Vector3 front = zone->transform().position() + Vector3(0, -0.5f, -1.3f);
        Vector3 p = Camera::main()->WorldToScreenPoint(front);
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    static int Warmth(Rgb c) { return c.r - c.b; }  // the lamp turns from blue-grey to yellow
};

TEST_F(PlaygroundWindowTest, TheZoneGlowsOnceTheBallsHaveRolledIntoIt) {
    const Rgb idle = ZoneFront();
    EXPECT_LT(Warmth(idle), 20) << "cool while empty";
    Frame(240);
    const Rgb lit = ZoneFront();
    EXPECT_GT(Warmth(lit), Warmth(idle) + 60) << "warm while the balls are inside";
}

TEST_F(PlaygroundWindowTest, TheStickRollsTheGreenBallUpTheScreen) {
    GameObject* ball = GameObject::Find("PlayerBall");
    float startY = Camera::main()->WorldToScreenPoint(ball->transform().position()).y;
    h.app().Service<InputService>().SetGamepadStick({0, 1});
    Frame(60);
    h.app().Service<InputService>().SetGamepadStick({});
    Vector3 now = Camera::main()->WorldToScreenPoint(ball->transform().position());
    EXPECT_GT(now.y, startY + 40) << "away from the camera is up on screen";
    Rgb centre = At(static_cast<int>(now.x), static_cast<int>(now.y));
    EXPECT_GT(centre.g, centre.r + 40) << "and the ball is drawn where it is";
    EXPECT_GT(centre.g, centre.b + 40);
}

}  // namespace
}  // namespace eng
