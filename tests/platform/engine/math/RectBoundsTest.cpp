/*
 * Checks the edges, containment, overlap and growth of 2D rectangles and 3D boxes. The two treat
 * borders differently: a rectangle leaves out its max edges, while a box includes all its faces. A
 * rectangle is built from a corner and a size, a box from a centre and a full size that it keeps
 * as half extents.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Rect, EdgesAndContainment) {
    Rect r(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(r.xMax(), 40);
    EXPECT_FLOAT_EQ(r.yMax(), 60);
    EXPECT_TRUE(r.center().ExactlyEquals({25, 40}));
    EXPECT_TRUE(r.size().ExactlyEquals({30, 40}));
    EXPECT_TRUE(r.position().ExactlyEquals({10, 20}));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
    // Min edges inside, max edges outside.
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {{{10, 20}, true},
                 {{39.9f, 59.9f}, true},
                 {{40, 30}, false},
                 {{20, 60}, false},
                 {{9.9f, 30}, false}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));  // touching only
    // With a negative width the span is 5 to 10, yet x = 7 does not count as inside.
    EXPECT_FALSE(Rect(10, 10, -5, 5).Contains(Vector2(7, 12)));
    Rect moved = r;
    // Moving the left edge keeps the right one at 40, so the width grows from 30.
    moved.SetXMin(0);
    EXPECT_FLOAT_EQ(moved.width, 40);
    EXPECT_FLOAT_EQ(moved.xMax(), 40);
    // The size is kept: 0 - 40 / 2 = -20.
    moved.SetCenter({0, 0});
    EXPECT_FLOAT_EQ(moved.xMin(), -20);
}

TEST(Bounds, EncapsulateAndIntersect) {
    Bounds b(Vector3::zero, {2, 2, 2});
    EXPECT_TRUE(b.extents.ExactlyEquals({1, 1, 1}));
    EXPECT_TRUE(b.min().ExactlyEquals({-1, -1, -1}));
    EXPECT_TRUE(b.Contains({1, 1, 1}));  // faces count as inside
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // x now spans -1 to 3, which moves the centre to 1 and makes the size 4.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(b.center.ExactlyEquals({1, 0, 0}));
    EXPECT_TRUE(b.size().ExactlyEquals({4, 2, 2}));
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_TRUE(b.max().ExactlyEquals({3, 5.5f, 1}));
    // The faces meet at x = 0.5, and touching counts as intersecting.
    EXPECT_TRUE(Bounds(Vector3::zero, Vector3::one).Intersects(Bounds({1, 0, 0}, Vector3::one)));
    EXPECT_FALSE(
        Bounds(Vector3::zero, Vector3::one).Intersects(Bounds({1.1f, 0, 0}, Vector3::one)));
    // The nearest face is at x = 1, so the distance is 2 and its square 4.
    EXPECT_FLOAT_EQ(Bounds(Vector3::zero, {2, 2, 2}).SqrDistance({3, 0, 0}), 4.0f);
    EXPECT_TRUE(
        Bounds(Vector3::zero, {2, 2, 2}).ClosestPoint({3, 0.5f, 0}).ExactlyEquals({1, 0.5f, 0}));
}

}  // namespace
}  // namespace engine
