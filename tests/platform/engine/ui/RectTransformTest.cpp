// Rect maths against hand-computed cases: placement under a 400 x 300
// parent, the edge and size helpers, parents that resize, world corners
// through nested rects and the canvas scale, and bad sizes and scales.

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;
using ui_test::Near;
using ui_test::UiFixture;

namespace {

// Checks rect geometry against numbers worked out by hand. One half is a table: each PlacementCase
// gives the anchors, pivot, position and size of a child, with the rect, local position and
// offsets that must follow, and a single parameterised test runs them all. The other half uses
// UiFixture directly for the helper setters, resizing parents, canvas scaling and degenerate
// input. Setters on plain rects are read back at once, while changes to a CanvasScaler are read
// after a Step.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect rect;
    Vector2 local, offsetMin, offsetMax;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as the struct. Without it a failure would show the raw bytes of the case.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class RectTransformPlacement : public UiFixture,
                               public ::testing::WithParamInterface<PlacementCase> {};

// Parent: a root of 400 x 300 centred on its pivot, so its rect is
// (-200, -150, 400, 300).
TEST_P(RectTransformPlacement, MatchesHandComputedValues) {
    const PlacementCase& c = GetParam();
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 300});
    RectTransform* rt =
        MakeRect("Child", parent, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
    // There is no Step between building and reading, so the rect must be up to date as soon as the
    // setters have run.
    const Rect r = rt->rect();
    EXPECT_NEAR(r.x, c.rect.x, 1e-4f);
    EXPECT_NEAR(r.y, c.rect.y, 1e-4f);
    EXPECT_NEAR(r.width, c.rect.width, 1e-4f);
    EXPECT_NEAR(r.height, c.rect.height, 1e-4f);
    // The local position is that of the child's pivot measured from the parent's pivot, which here
    // is the parent's centre.
    EXPECT_TRUE(Near(Vector2(rt->localPosition().x, rt->localPosition().y), c.local));
    EXPECT_TRUE(Near(rt->anchoredPosition(), c.anchored));
    EXPECT_TRUE(Near(rt->offsetMin(), c.offsetMin));
    EXPECT_TRUE(Near(rt->offsetMax(), c.offsetMax));
}

// The pivot lands at the anchor point plus the anchored position: TopLeftCorner has its anchor at
// (-200, 150), so (5, -5) gives (-195, 145). The size is the anchor span plus sizeDelta, 400 - 20
// = 380 for StretchedWithInset. offsetMin is the anchored position minus pivot times sizeDelta,
// and offsetMax adds sizeDelta to that: Centred gives 10 - 50 = -40, then 60. NegativeSize is not
// clamped, so its x is -0.5 * -40 = 20.
const PlacementCase kPlacements[] = {
    {"Centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, 20},
     {100, 50},
     {-50, -25, 100, 50},
     {10, 20},
     {-40, -5},
     {60, 45}},
    {"StretchedWithInset",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -10},
     {-190, -145, 380, 290},
     {0, 0},
     {10, 5},
     {-10, -5}},
    {"TopLeftCorner",
     {0, 1},
     {0, 1},
     {0, 1},
     {5, -5},
     {50, 40},
     {0, -40, 50, 40},
     {-195, 145},
     {5, -45},
     {55, -5}},
    {"BottomStrip",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 10},
     {0, 30},
     {-200, 0, 400, 30},
     {0, -140},
     {0, 10},
     {0, 40}},
    {"NegativeSize",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -20},
     {20, 10, -40, -20},
     {0, 0},
     {20, 10},
     {-20, -10}},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RectTransformPlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, SizeAndEdgeHelpers) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 300});
    RectTransform* stretched = MakeRect("S", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The anchors stay stretched across the 400 wide parent, so a width of 100 has to be stored as
    // 100 - 400 = -300.
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(stretched->sizeDelta().x, -300);
    EXPECT_FLOAT_EQ(stretched->rect().width, 100);

    RectTransform* edge = MakeRect("E", parent, {0, 0}, {10, 10});
    // Each call handles one axis and moves the anchors to the named edge, so the two together turn
    // a centred rect into one anchored at the top left.
    edge->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    edge->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 100);
    EXPECT_TRUE(Near(edge->anchorMin(), {0, 1}));
    EXPECT_TRUE(Near(edge->anchorMax(), {0, 1}));
    // The pivot is still the centre, so half the size is added to each inset: 20 + 100 / 2 = 70
    // across and -(10 + 50 / 2) = -35 down.
    EXPECT_TRUE(Near(edge->anchoredPosition(), {70, -35}));
    // Edges in the parent's space: left at -200 + 20, top at 150 - 10.
    auto corners = edge->GetLocalCorners();
    const Vector3 topLeft = parent->InverseTransformPoint(edge->TransformPoint(corners[1]));
    EXPECT_NEAR(topLeft.x, -180, 1e-3f);
    EXPECT_NEAR(topLeft.y, 140, 1e-3f);

    RectTransform* offsets = MakeRect("O", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    offsets->SetOffsetMin({10, 20});
    offsets->SetOffsetMax({-30, -40});
    // Both offsets are read after both setters, which shows that setting the maximum leaves the
    // minimum alone.
    EXPECT_TRUE(Near(offsets->offsetMin(), {10, 20}));
    EXPECT_TRUE(Near(offsets->offsetMax(), {-30, -40}));
    // With full stretch the offsets are insets: 400 - 10 - 30 = 360 and 300 - 20 - 40 = 240.
    EXPECT_FLOAT_EQ(offsets->rect().width, 360);
    EXPECT_FLOAT_EQ(offsets->rect().height, 240);
    const Vector3 bottomLeft =
        parent->InverseTransformPoint(offsets->TransformPoint(offsets->GetLocalCorners()[0]));
    EXPECT_NEAR(bottomLeft.x, -190, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, -130, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenKeepAnchoredValuesWhenTheParentResizes) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 300});
    RectTransform* corner = MakeRect("C", parent, {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 40});
    RectTransform* fill = MakeRect("F", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    RectTransform* inner = MakeRect("I", fill, {1, 1}, {1, 1}, {1, 1}, {-1, -1}, {10, 10});

    parent->SetSizeDelta({600, 100});
    EXPECT_TRUE(Near(corner->anchoredPosition(), {5, -5}));
    // The parent's top left corner is now (-300, 50), and the unchanged (5, -5) is added to it.
    EXPECT_TRUE(Near({corner->localPosition().x, corner->localPosition().y}, {-295, 45}));
    EXPECT_FLOAT_EQ(fill->rect().width, 580);
    EXPECT_FLOAT_EQ(fill->rect().height, 80);
    // The grandchild follows its stretched parent's top-right corner.
    EXPECT_TRUE(Near(inner->anchoredPosition(), {-1, -1}));
    // Only the outer parent was resized. Its stretched child is now 580 x 80 with a corner at
    // (290, 40), and (-1, -1) from there gives (289, 39).
    EXPECT_TRUE(Near({inner->localPosition().x, inner->localPosition().y}, {289, 39}));
}

TEST_F(RectTransformTest, WorldCornersThroughNestedRectsAndCanvasScale) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {640, 360};
    scaler->matchWidthOrHeight = 0.0f;
    Step();
    // Width and height agree on this screen, 1280 / 640 and 720 / 360, so the match setting makes
    // no difference until the resolution changes below.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    RectTransform* root = canvas->rectTransform();
    EXPECT_FLOAT_EQ(root->rect().width, 640);
    EXPECT_FLOAT_EQ(root->rect().height, 360);

    RectTransform* child = MakeRect("Child", root, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
    RectTransform* grand =
        MakeRect("Grand", child, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    auto corners = grand->GetWorldCorners();
    // The child's origin lands at screen (20, 40); the grandchild is inset
    // by 10 units (20 pixels) on every side.
    EXPECT_TRUE(Near({corners[0].x, corners[0].y}, {40, 60}));
    EXPECT_TRUE(Near({corners[1].x, corners[1].y}, {40, 120}));
    EXPECT_TRUE(Near({corners[2].x, corners[2].y}, {200, 120}));
    EXPECT_TRUE(Near({corners[3].x, corners[3].y}, {200, 60}));

    // A different screen and match height: 1280 x 1440 against 640 x 360
    // scales by 4 on height.
    scaler->matchWidthOrHeight = 1.0f;
    Screen::SetResolution(1280, 1440);
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 4.0f);
    // The canvas rect is the screen divided by the scale, 1280 / 4 = 320, so it no longer equals
    // the reference width.
    EXPECT_FLOAT_EQ(root->rect().width, 320);
    corners = child->GetWorldCorners();
    EXPECT_TRUE(Near({corners[0].x, corners[0].y}, {40, 80}));
}

TEST_F(RectTransformTest, ZeroAndNegativeSizesAndZeroScaleStayFinite) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScaleFactor(0.0f);
    // A zero factor must not be stored as it is, since canvas sizes are found by dividing by it.
    EXPECT_GT(canvas->scaleFactor(), 0.0f);
    RectTransform* zero =
        MakeRect("Z", canvas->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* negative = MakeRect("N", zero, {0, 0}, {-50, -50});
    // The rects are nested in one another, so a NaN or a division by zero higher up would spread
    // to those below and be caught there too.
    RectTransform* nan = MakeRect("NaN", negative, {0, 0}, {NAN, INFINITY});
    auto scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // A zero reference resolution would make the screen ratio infinite. The Step after it runs the
    // scaler on that value before the mode changes.
    scaler->referenceResolution = {0, 0};
    Step();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 0.0f;
    Step();
    for (RectTransform* rt : {canvas->rectTransform(), zero, negative, nan}) {
        const Rect r = rt->rect();
        EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
                    std::isfinite(r.height))
            << rt->GetName();
        for (const Vector3& c : rt->GetWorldCorners()) {
            EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z))
                << rt->GetName();
        }
        EXPECT_TRUE(std::isfinite(rt->anchoredPosition().x)) << rt->GetName();
    }
    // Finite values alone could hide a collapsed layout, so the stretched rect must also still
    // match the canvas width.
    EXPECT_FLOAT_EQ(zero->rect().width, canvas->rectTransform()->rect().width);
}

}  // namespace
