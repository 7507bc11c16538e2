/*
 * Asks rays, sphere casts and overlaps about small scenes whose distances can be worked out by
 * hand. The tests cover which colliders a query may see, in what order answers come, and whether
 * changes to the scene show up without a physics step in between. Most boxes lie along the z axis,
 * so a box of size 1 at z 5 is met at 4.5 by a ray from the origin.
 */
#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng {
namespace {

using test::PhysicsFixture;

// Does for ray hits what the fixture's name helper does for colliders, keeping the order of the
// answer.
std::vector<std::string> HitNames(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& hit : hits) out.push_back(hit.collider->gameObject().name());
    return out;
}

class QueryTest : public PhysicsFixture {};

// The cast with the target's own layer as mask proves that the box is there to be hit, so a miss
// with the default mask can be blamed on the mask alone. Layer 31 covers the top bit of the mask.
TEST_F(QueryTest, DefaultMaskPassesOverIgnoreRaycastWaterAndThePlayerBody) {
    struct Case {
        int layer;
        bool hitByDefault;
    } cases[] = {{0, true}, {2, false}, {4, false}, {8, false}, {9, true}, {31, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        GameObject* target = Box("Target", {0, 0, 5}, Vector3::one(), c.layer);
        h.Step();
        EXPECT_EQ(Physics::Raycast(Vector3::zero(), Vector3::forward()), c.hitByDefault);
        EXPECT_EQ(Physics::Linecast(Vector3::zero(), {0, 0, 10}), c.hitByDefault);
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, 1 << c.layer));
        EXPECT_EQ(hit.collider.get(), target->GetComponent<Collider>());
        GameObject::Destroy(target);
        // The old target must be gone before the next round puts another in the same place, or a
        // ray could still report it.
        h.Step();
    }
    EXPECT_EQ(Physics::DefaultRaycastLayers, ~((1 << 2) | (1 << 4) | (1 << 8)));
}

TEST_F(QueryTest, RayHitGivesPointNormalDistanceAndCollider) {
    // The wall is 1 thick around z 5, so its front face is at 4.5 and the normal points back at
    // the ray. A reach of 4 therefore falls short.
    Box("Wall", {0, 1, 5}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform()->gameObject().name(), "Wall");
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1, 0), Vector3::forward(), hit, 4.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1, 0), Vector3::back(), hit));
    // From inside the wall (or a ball) a ray does not hit it.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1, 5), Vector3::forward(), hit));
    // The default radius is 0.5, so the ray from the centre and the line starting 0.1 away from it
    // both begin inside the ball.
    Ball("Ball", {0, 20, 0});
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 20, 0), Vector3::right(), hit));
    EXPECT_FALSE(Physics::Linecast(Vector3(0, 20, 0.1f), Vector3(0, 20, 5)));
}

TEST_F(QueryTest, AnswersComeNearestFirstAndTiesByCreationOrder) {
    // Two boxes at the same place: the one created first comes first, whatever Bullet says.
    Box("Far", {0, 0, 9});
    Box("TwinA", {0, 0, 5});
    Box("TwinB", {0, 0, 5});
    Box("Near", {0, 0, 2});
    // Creation order is Far, TwinA, TwinB, Near. Neither that order nor its reverse gives the
    // expected list, so the test tells sorting by distance with a creation tie-break from both.
    auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
    EXPECT_EQ(HitNames(hits), (std::vector<std::string>{"Near", "TwinA", "TwinB", "Far"}));
    RaycastHit first;
    // Starting at z 3 leaves "Near" behind the ray, since that box ends at 2.5.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 3), Vector3::forward(), first));
    EXPECT_EQ(first.collider->gameObject().name(), "TwinA");
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 3), 0.2f, Vector3::forward(), first));
    EXPECT_EQ(first.collider->gameObject().name(), "TwinA");
    // The distance is how far the sphere's centre travels: the twins' face at 4.5, less the start
    // at 3, less the radius 0.2, gives 1.3.
    EXPECT_NEAR(first.distance, 1.3f, 1e-2f);
    EXPECT_EQ(HitNames(Physics::SphereCastAll(Ray({0, 0, -1}, Vector3::forward()), 0.2f)),
              (std::vector<std::string>{"Near", "TwinA", "TwinB", "Far"}));
    // Overlaps: by distance from the centre to each collider's bounds, then creation order.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 4}, 3.0f)), (std::vector<std::string>{"TwinA", "TwinB", "Near"}));
    // The box's centre is 1.5 from both "Far" and the twins: "Far" was made first.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 7}, {0.2f, 0.2f, 2.5f})), (std::vector<std::string>{"Far", "TwinA", "TwinB"}));
}

// The small box spans x from 1.75 to 2.25. The unturned query reaches x 3, while after the turn
// its long side lies along z and it reaches just 0.2 along x.
TEST_F(QueryTest, OverlapBoxTurnsWithItsRotation) {
    Box("Side", {2, 0, 0}, Vector3(0.5f, 0.5f, 0.5f));
    Vector3 half{3, 0.2f, 0.2f};  // a long thin box along x reaches it; turned 90 degrees it does not
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero(), half)), (std::vector<std::string>{"Side"}));
    EXPECT_TRUE(Physics::OverlapBox(Vector3::zero(), half, Quaternion::Euler(0, 90, 0)).empty());
}

TEST_F(QueryTest, EveryQueryHonoursMaskAndTriggerChoice) {
    GameObject* zone = Box("Zone", {0, 0, 3});
    zone->GetComponent<Collider>()->isTrigger = true;
    Box("Back", {0, 0, 6}, Vector3::one(), 9);
    using Q = QueryTriggerInteraction;
    // The zone is a trigger on layer 0 and the box behind it a solid on layer 9. The last row
    // therefore finds nothing: its mask leaves out the box and its trigger choice leaves out the
    // zone.
    struct Case {
        Q q;
        int mask;
        std::string first;  // what the ray meets first ("" nothing)
        size_t overlaps;
    } cases[] = {
        {Q::UseGlobal, Physics::AllLayers, "Zone", 2},
        {Q::Collide, Physics::AllLayers, "Zone", 2},
        {Q::Ignore, Physics::AllLayers, "Back", 1},
        {Q::Collide, 1 << 9, "Back", 1},
        {Q::Ignore, 1 << 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.q) * 100 + c.mask);
        RaycastHit hit;
        bool any = Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, c.mask, c.q);
        EXPECT_EQ(any ? hit.collider->gameObject().name() : "", c.first);
        // The sphere reaches from z 2.5 to 6.5. The zone ends at 3.5 and the back box starts at
        // 5.5, so both are within it when mask and trigger choice allow.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 4.5f}, 2.0f, c.mask, c.q).size(), c.overlaps);
        EXPECT_EQ(Physics::CheckSphere({0, 0, 4.5f}, 2.0f, c.mask, c.q), c.overlaps > 0);
    }
    // A query without a trigger argument follows this global setting, so the same ray now passes
    // through the zone.
    Physics::queriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider->gameObject().name(), "Back");
}

TEST_F(QueryTest, QueriesSeeObjectsMovedAndSwitchedOffSinceTheLastStep) {
    GameObject* box = Box("Mover", {0, 0, 5});
    // This one step lets physics take in the box at its first place. None follows, so the later
    // queries have to notice each change themselves.
    h.Step();
    box->transform().position({10, 0, 5});
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    EXPECT_TRUE(Physics::Raycast(Vector3(10, 0, 0), Vector3::forward()));
    box->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(10, 0, 0), Vector3::forward()));
    box->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(10, 0, 0), Vector3::forward()));
    // A sight test moves colliders to "Ignore Raycast" for one cast and back.
    box->layer(LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_FALSE(Physics::Raycast(Vector3(10, 0, 0), Vector3::forward()));
    box->layer(0);
    EXPECT_TRUE(Physics::Raycast(Vector3(10, 0, 0), Vector3::forward()));
    // Switches off the collider alone while its object stays active, a separate case from
    // deactivating the object.
    box->GetComponent<Collider>()->enabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(10, 0, 0), Vector3::forward()));
}

TEST_F(QueryTest, ScaledAndOffsetShapesAndMeshes) {
    GameObject* box = Box("Scaled", {0, 0, 5});
    box->transform().localScale({1, 1, 4});  // 4 deep: its front face is at z 3
    // The offset is scaled with the box: 0.25 times 4 moves the centre from z 5 to 6, and half the
    // depth of 4 puts the front face at 4.
    box->GetComponent<BoxCollider>()->center = {0, 0, 0.25f};  // 1 unit further after scaling
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);

    GameObject* ramp = h.Create("Ramp");
    ramp->transform().position({20, 0, 0});
    auto* mesh = ramp->AddComponent<MeshCollider>();
    // Two triangles form a flat 2 x 2 square. Their corner order makes the cross product of the
    // edges point up, towards the ray that comes from above.
    mesh->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3});
    ASSERT_TRUE(Physics::Raycast(Vector3(20, 5, 0), Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // The centre is 0.2 above the surface and the radius 0.3, so the sphere dips through the flat
    // mesh by 0.1.
    EXPECT_EQ(Names(Physics::OverlapSphere({20.5f, 0.2f, 0}, 0.3f)), (std::vector<std::string>{"Ramp"}));
}

TEST_F(QueryTest, LayerMatrixFileAndCalls) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 8));
    Physics::IgnoreLayerCollision(0, 8);
    // Set as (0, 8) and read as (8, 0): the order of the two layers must not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0));
    Physics::IgnoreLayerCollision(0, 8, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 8));
    EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-4f);
}

}  // namespace
}  // namespace eng
