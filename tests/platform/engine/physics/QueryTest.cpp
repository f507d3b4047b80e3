/*
 * Checks what rays, lines, swept spheres and overlap spheres report: which collider, at what
 * distance and in what order. SetUp lines up three boxes along +z, and tests that need other
 * shapes place them well off that line so the two groups cannot meet. Queries normally see a moved
 * transform at once; the later tests turn autoSyncTransforms off, after which a move is seen once
 * a step has read it in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;
using testing_support::PhysicsFixture;

class QueryTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Along the z axis the near box covers 4 to 6, the far one 9 to 11 and the trigger 1 to 3.
        // The trigger is nearest but created last, so order by distance and order of registration
        // can be told apart.
        near_ = Box("near", Vector3(0, 0, 5), Vector3(2, 2, 2));
        far_ = Box("far", Vector3(0, 0, 10), Vector3(2, 2, 2));
        far_->gameObject()->SetLayer(8);
        trigger_ = Box("zone", Vector3(0, 0, 2), Vector3(2, 2, 2), true);
    }
    BoxCollider* near_;
    BoxCollider* far_;
    BoxCollider* trigger_;
};

TEST_F(QueryTest, RaycastFindsTheNearestAllowedCollider) {
    struct Case {
        const char* name;
        int32_t mask;
        QueryTriggerInteraction triggers;
        const char* expected;  // null for no hit
        float distance;
    };
    // Each distance is the z of the face the ray meets first, as it starts at the origin: 1 for
    // the zone, 4 for near, 9 for far. A mask has one bit per layer, so 1 << 8 leaves just the far
    // box.
    const Case cases[] = {
        {"everything, triggers", Physics::AllLayers, QueryTriggerInteraction::Collide, "zone", 1},
        {"triggers ignored", Physics::AllLayers, QueryTriggerInteraction::Ignore, "near", 4},
        {"global default hits triggers", Physics::AllLayers, QueryTriggerInteraction::UseGlobal,
         "zone", 1},
        {"layer 8 only", 1 << 8, QueryTriggerInteraction::Collide, "far", 9},
        {"layer 3 only", 1 << 3, QueryTriggerInteraction::Collide, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        bool found =
            Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        // A miss leaves no collider to look at, so the checks below must be skipped.
        if (!found) continue;
        EXPECT_EQ(hit.collider()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_EQ(hit.transform(), hit.collider()->transform());
    }
    RaycastHit hit;
    // The near box begins at z = 4, beyond the 3.5 limit, and the trigger in between is ignored.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 3.5f, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero, hit)) << "no direction";
}

TEST_F(QueryTest, RaycastAllLinecastOverlapAndSphereCast) {
    auto all = Physics::RaycastAll(Vector3::zero, Vector3::forward, 100.0f, Physics::AllLayers,
                                   QueryTriggerInteraction::Collide);
    ASSERT_EQ(all.size(), 3u);
    // Hits come back by distance, although the zone was registered last.
    EXPECT_EQ(all[0].collider()->name(), "zone");
    EXPECT_EQ(all[1].collider()->name(), "near");
    EXPECT_EQ(all[2].collider()->name(), "far");

    RaycastHit hit;
    EXPECT_TRUE(Physics::Linecast(Vector3(0, 0, 7), Vector3(0, 0, 12), hit));
    EXPECT_EQ(hit.collider(), far_);
    // The far box's face is at z = 9, so a line that ends at 8.5 falls short of it.
    EXPECT_FALSE(Physics::Linecast(Vector3(0, 0, 7), Vector3(0, 0, 8.5f)));
    // The mask allows every layer but 8, the far box's own.
    EXPECT_FALSE(Physics::Linecast(Vector3(0, 0, 7), Vector3(0, 0, 12), ~(1 << 8)));

    auto around = Physics::OverlapSphere(Vector3(0, 0, 3.5f), 1.0f);
    ASSERT_EQ(around.size(), 2u);
    // Overlaps come in registration order: both boxes are 0.5 from the sphere's centre, and near
    // was created first.
    EXPECT_EQ(around[0], near_);
    EXPECT_EQ(around[1], trigger_);

    // The centre travels at x = 1.4, outside the box, and a plain ray there would miss; the radius
    // of 0.5 reaches in to x = 0.9.
    EXPECT_TRUE(Physics::SphereCast(Vector3(1.4f, 0, 0), 0.5f, Vector3::forward, hit, 100.0f,
                                    Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider(), near_);
    // The sphere meets the box's edge at x = 1: 4 - sqrt(0.5^2 - 0.4^2).
    EXPECT_NEAR(hit.distance, 3.7f, 0.03f);
}

TEST_F(QueryTest, MovedCollidersAndOtherShapesAreSeen) {
    far_->transform()->SetPosition(Vector3(0, 0, 30));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 20), Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f) << "the query reads the moved transform";

    GameObject* ramp = GameObject::Create("ramp");
    ramp->transform()->SetPosition(Vector3(20, 0, 0));
    // Two triangles form a flat 10 by 10 square, wound so that their normals point up at the ray.
    // The ray lands on the diagonal they share, so a gap along that edge would show as a miss.
    ramp->AddComponent<MeshCollider>()->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                                {0, 2, 1, 0, 3, 2});
    ASSERT_TRUE(Physics::Raycast(Vector3(20, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider()->name(), "ramp");
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);

    GameObject* bad = GameObject::Create("broken");
    // One vertex is given but indices 1 and 2 are used; the complaint is looked for after a step.
    bad->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}}, {0, 1, 2});
    FixedSteps(1);
    EXPECT_TRUE(log().Contains(LogType::Error, "MeshCollider of broken names a vertex"));

    GameObject* pill = GameObject::Create("pill");
    pill->transform()->SetPosition(Vector3(-20, 0, 0));
    pill->AddComponent<CapsuleCollider>();
    ASSERT_TRUE(Physics::Raycast(Vector3(-20, 5, 0), Vector3::down, hit));
    // The untouched capsule's top is 1 above its centre: 5 - 4 = 1.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

// Colliders leaving and coming back keep the registration order queries
// report (and steps walk), and a collider left standing is still read in
// when it moves after another one left.
TEST_F(QueryTest, LeavingAndReturningKeepRegistrationOrder) {
    std::vector<BoxCollider*> row;
    // The boxes stand 0.1 apart and are 1 wide, so the sphere used below overlaps all eight and
    // the result shows nothing but their order.
    for (int i = 0; i < 8; ++i)
        row.push_back(Box("row" + std::to_string(i), Vector3(40.0f + i * 0.1f, 0, 0), Vector3(1, 1, 1)));
    auto names = [] {
        std::string out;
        for (Collider* c : Physics::OverlapSphere(Vector3(40.4f, 0, 0), 0.5f))
            out += c->name().substr(3);
        return out;
    };
    ASSERT_EQ(names(), "01234567");
    row[1]->SetEnabled(false);
    row[5]->SetEnabled(false);
    EXPECT_EQ(names(), "023467");
    // Enough leave that the holes are squeezed out in between.
    for (int i : {2, 3, 6}) row[i]->SetEnabled(false);
    // A returning collider goes to the end and does not get its old place back: 0, 4 and 7 stayed,
    // then 5 and 2 came back in that order.
    row[5]->SetEnabled(true);
    row[2]->SetEnabled(true);
    EXPECT_EQ(names(), "04752");
    FixedSteps(1);
    EXPECT_EQ(names(), "04752");

    // Only the step may read the move in.
    physics().autoSyncTransforms = false;
    row[7]->transform()->SetPosition(Vector3(60, 0, 0));
    FixedSteps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(60, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider(), row[7]);
    // Box 7 has left the sphere's reach, and the others keep their order.
    EXPECT_EQ(names(), "0452");
}

// A still collider is read in when it or an ancestor moves, however stale
// the hierarchy between them was, and one that goes away while its move
// waits to be read is simply gone.
TEST_F(QueryTest, StillCollidersFollowEveryMoveAbove) {
    physics().autoSyncTransforms = false;  // only the step reads moves in
    GameObject* yard = GameObject::Create("yard");
    GameObject* lot = GameObject::Create("lot");
    lot->transform()->SetParent(yard->transform(), false);
    BoxCollider* kerb = Box("kerb", Vector3(80, 0, 0), Vector3(1, 1, 1));
    // Passing true keeps the world position, so the kerb stays at x = 80; with both parents at the
    // origin its local x is 80 too.
    kerb->transform()->SetParent(lot->transform(), true);
    auto metAt = [](float x) -> Collider* {
        RaycastHit hit;
        return Physics::Raycast(Vector3(x, 5, 0), Vector3::down, hit) ? hit.collider() : nullptr;
    };
    FixedSteps(1);
    ASSERT_EQ(metAt(80), kerb);

    struct Move {
        const char* what;
        std::function<void()> act;
        float x;  // where the kerb stands after it
    };
    Transform* y = yard->transform();
    Transform* l = lot->transform();
    Transform* k = kerb->transform();
    // The moves add up, so their order matters. The kerb's x is yard + lot + local: 10 + 80 = 90,
    // then 5 + 20 + 80 = 105, -5 + 20 + 80 = 95 and -5 + 20 + 70 = 85. Under the yard alone it is
    // -5 + 70 = 65.
    const Move moves[] = {
        {"the lot", [&] { l->SetLocalPosition(Vector3(10, 0, 0)); }, 90},
        {"the lot, then the yard while the lot is stale",
         [&] {
             l->SetLocalPosition(Vector3(20, 0, 0));
             y->SetLocalPosition(Vector3(5, 0, 0));
         },
         105},
        {"the yard alone", [&] { y->SetLocalPosition(Vector3(-5, 0, 0)); }, 95},
        {"the kerb itself", [&] { k->SetLocalPosition(Vector3(70, 0, 0)); }, 85},
        {"the kerb onto the yard", [&] { k->SetParent(y, false); }, 65},
    };
    float was = 80;
    for (const Move& m : moves) {
        m.act();
        FixedSteps(1);
        EXPECT_EQ(metAt(m.x), kerb) << m.what;
        // The old place must be empty as well, or a stale copy of the shape could go unnoticed.
        EXPECT_EQ(metAt(was), nullptr) << m.what;
        was = m.x;
    }

    // This move would bring the kerb to x = 70, but the kerb is destroyed before a step reads it
    // in. Neither the new place nor the old one at 65 may report it.
    y->SetLocalPosition(Vector3(0, 0, 0));
    Object::DestroyImmediate(kerb->gameObject());
    FixedSteps(1);
    EXPECT_EQ(metAt(70), nullptr);
    EXPECT_EQ(metAt(65), nullptr);
}

}  // namespace
