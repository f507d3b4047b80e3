/*
 * Checks that PivotBottomOffset finds the lowest mesh vertex, derives the pivot's offset from it
 * and moves the object by it, and that an object without a mesh stays where it is.
 */
#include "ui/util/PivotBottomOffset.h"

#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "support/SystemFixture.h"

using engine::Vector3;

class PivotBottomOffsetTest : public testing_support::SystemFixture {};

TEST_F(PivotBottomOffsetTest, PutsTheLowestVertexOnTheGround) {
    engine::GameObject* prop = engine::GameObject::Create("prop");
    prop->transform()->SetPosition(Vector3(2, 5, 0));
    prop->AddComponent<engine::MeshFilter>()->vertices = {Vector3(0, -1.5f, 0), Vector3(0, 2, 0)};
    auto* pivot = prop->AddComponent<PivotBottomOffset>();
    pivot->CaculateOffset();
    EXPECT_FLOAT_EQ(pivot->lowest, -1.5f);
    // The offset is the pivot height minus the lowest local vertex: 5 - (-1.5) = 6.5.
    EXPECT_FLOAT_EQ(pivot->offset, 6.5f);
    pivot->SetGroudPosition();
    // With the pivot at 1.5, the vertex at local -1.5 rests exactly at height 0.
    EXPECT_FLOAT_EQ(prop->transform()->position().y, 1.5f);
    pivot->MoveTargetOffset(1.0f);
    EXPECT_FLOAT_EQ(prop->transform()->position().y, 2.5f);

    // No mesh: nothing to stand on, and no move to the far end of the floats.
    engine::GameObject* empty = engine::GameObject::Create("empty");
    auto* bare = empty->AddComponent<PivotBottomOffset>();
    bare->CaculateOffset();
    bare->MoveOffset();
    EXPECT_FLOAT_EQ(empty->transform()->position().y, 0.0f);
}
