#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng {
namespace {

// An 800 x 600 screen and a 60-degree camera at the origin looking along +z: a point (x, y, z)
// in front of it shows at pixel (400 + f x / z, 300 + f y / z) with f = 300 / tan 30 degrees.
class CameraRayTest : public test::PhysicsFixture {
protected:
    CameraRayTest() {
        h.platform().SetScreenSize(800, 600, 96);
        GameObject* go = h.Create("Main Camera");
        go->tag("MainCamera");
        camera = go->AddComponent<Camera>();
        Box("Near", {0, 0, 5});
        Box("Hidden", {0, 0, 12}, {3, 3, 1});  // behind "Near", and wider
        Box("Right", {2, 0, 10});
        Box("Low", {0, -1.5f, 10}, Vector3::one(), 9);
        Box("Body", {-2, 1, 10}, Vector3::one(), 8);  // the cat's layer: not hit by default
    }
    static float Pixel(float offset, float depth) { return offset / depth * 300.0f / std::tan(30.0f * 3.14159265f / 180); }
    Camera* camera;
};

TEST_F(CameraRayTest, ARayThroughAPixelHitsWhatThatPixelShows) {
    struct Case {
        float px, py;
        const char* seen;  // "" nothing
    } cases[] = {
        {400, 300, "Near"},
        {400 + Pixel(2, 10), 300, "Right"},
        {400, 300 + Pixel(-1.5f, 10), "Low"},
        {400 + Pixel(-2, 10), 300 + Pixel(1, 10), ""},  // only the cat's body is there
        {400 + Pixel(4, 10), 300 + Pixel(3, 10), ""},
        {400 + Pixel(0.45f, 4.5f), 300, "Near"},   // just inside its front face's edge
        {400 + Pixel(0.55f, 4.5f), 300, "Hidden"},  // just past it the one behind shows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.px) + ", " + std::to_string(c.py));
        RaycastHit hit;
        bool any = Physics::Raycast(camera->ScreenPointToRay({c.px, c.py, 0}), hit);
        EXPECT_EQ(any ? hit.collider->gameObject().name() : std::string(), c.seen);
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({400 + Pixel(-2, 10), 300 + Pixel(1, 10), 0}), hit,
                                 Physics::Infinity, 1 << 8));
    EXPECT_EQ(hit.collider->gameObject().name(), "Body");
}

}  // namespace
}  // namespace eng
