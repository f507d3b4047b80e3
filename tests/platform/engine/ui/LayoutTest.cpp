// Layout groups, layout elements and content size fitters: placements with
// padding and spacing checked against hand-computed edges, and the rule
// that only marked layouts are rebuilt, once per frame.

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Checks where layout groups and content size fitters place and size rects, against edges worked
// out by hand. A test builds a parent, adds its children or text, calls Step to run a frame and
// then reads the result, mostly through Inset and Size. Layout work is expected during that frame,
// so the reads come after Step; the forced rebuild at the end of the last test is the exception.
// Insets grow to the right and downwards, so expected values read like padding. Rebuild counts
// come from the shared UiSystem and are compared with an earlier reading.
class LayoutTest : public UiFixture {
protected:
    // Left and top edge of `child`, measured from its parent's left and top.
    static Vector2 Inset(RectTransform* child) {
        // The cast needs a child whose parent is a RectTransform, so a rect at the root must not
        // be passed in.
        auto* parent = static_cast<RectTransform*>(child->parent());
        // Local corner 1 is the top left. Going through world space into the parent's space makes
        // the result independent of the child's own pivot and anchors.
        const Vector3 topLeft =
            parent->InverseTransformPoint(child->TransformPoint(child->GetLocalCorners()[1]));
        const Rect pr = parent->rect();
        // Local y grows upwards, so the inset from the top is the parent's top minus the corner: a
        // top at 250 and a corner at 230 give 20.
        return {topLeft.x - pr.xMin(), pr.yMax() - topLeft.y};
    }
    static Vector2 Size(RectTransform* rt) { return rt->rect().size(); }

    RectTransform* AddChild(RectTransform* parent, const std::string& name, Vector2 size,
                            float preferredHeight = -1.0f) {
        RectTransform* rt = MakeRect(name, parent, {0, 0}, size);
        // A negative height, the default, adds no LayoutElement, while zero counts as a real
        // preference. Tests that later fetch the element with GetComponent must therefore pass a
        // height here.
        if (preferredHeight >= 0.0f) {
            rt->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(preferredHeight);
        }
        return rt;
    }
    uint64_t Rebuilds() { return UiSystem::Get()->layoutRebuildCount(); }
};

TEST_F(LayoutTest, VerticalGroupWithPaddingAndSpacing) {
    RectTransform* panel = MakeRect("Panel", nullptr, {0, 0}, {200, 500});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. Left and right leave 180 of the 200 width for the
    // items, and the first item starts 20 down.
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    // The panel is 320 taller than its content needs. With forced expansion that surplus would be
    // shared out and the items would not stay packed at 50 each.
    group->SetChildForceExpandHeight(false);
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) items.push_back(AddChild(panel, "Item", {30, 30}, 50));
    Step();
    for (int i = 0; i < 3; ++i) {
        // Each item starts one height and one gap below the last, 50 + 5, which gives 20, 75 and
        // 130.
        EXPECT_TRUE(ui_test::Near(Inset(items[i]), {10, 20 + 55.0f * i})) << i;
        EXPECT_TRUE(ui_test::Near(Size(items[i]), {180, 50})) << i;
    }
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 3 * 50 + 2 * 5);

    // Deactivating the middle item closes the gap.
    items[1]->gameObject()->SetActive(false);
    Step();
    EXPECT_TRUE(ui_test::Near(Inset(items[2]), {10, 75}));

    // Moving an item to the front re-lays the group in the new order.
    items[2]->SetAsFirstSibling();
    Step();
    EXPECT_TRUE(ui_test::Near(Inset(items[2]), {10, 20}));
    EXPECT_TRUE(ui_test::Near(Inset(items[0]), {10, 75}));
}

TEST_F(LayoutTest, HorizontalGroupKeepsChildSizesAndCentres) {
    RectTransform* row = MakeRect("Row", nullptr, {0, 0}, {300, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({5, 0, 0, 0});
    group->SetSpacing(10);
    // With neither axis controlled, the group only positions the items and they keep 40 x 30.
    // Centring then works with those sizes: vertically (100 - 30) / 2 = 35.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) items.push_back(AddChild(row, "Item", {40, 30}));
    Step();
    // Content 5 + 3 * 40 + 2 * 10 = 145 in 300: 77.5 of the surplus before.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ui_test::Near(Inset(items[i]), {82.5f + 50.0f * i, 35})) << i;
        EXPECT_TRUE(ui_test::Near(Size(items[i]), {40, 30})) << i;
    }
}

TEST_F(LayoutTest, HorizontalGroupSharesFlexibleSpace) {
    RectTransform* row = MakeRect("Row", nullptr, {0, 0}, {320, 50});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(20);
    group->SetChildForceExpandWidth(false);
    RectTransform* fixed = AddChild(row, "Fixed", {10, 10});
    auto* fixedElement = fixed->gameObject()->AddComponent<LayoutElement>();
    // Fixed takes 100 and the gap takes 20, which leaves 200 of the 320 for Flex, the only child
    // with a flexible width. Height stays under the group's control, so Flex also grows from 10 to
    // the row's 50.
    fixedElement->SetPreferredWidth(100);
    RectTransform* flex = AddChild(row, "Flex", {10, 10});
    flex->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    Step();
    EXPECT_FLOAT_EQ(Size(fixed).x, 100);
    EXPECT_FLOAT_EQ(Size(flex).x, 200);
    EXPECT_FLOAT_EQ(Inset(flex).x, 120);
    EXPECT_FLOAT_EQ(Size(flex).y, 50);
}

TEST_F(LayoutTest, GridFillsRowsAndFitterTakesItsHeight) {
    // Anchors and pivot at the top left keep the top edge in place while the fitter changes the
    // height. The starting height of 10 is meant to be replaced.
    RectTransform* grid = MakeRect("Grid", nullptr, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {330, 10});
    auto* group = grid->gameObject()->AddComponent<GridLayoutGroup>();
    group->SetPadding({10, 10, 0, 0});
    group->SetCellSize({100, 80});
    group->SetSpacing({10, 5});
    auto* fitter = grid->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(AddChild(grid, "Cell", {1, 1}));
    Step();
    // Padding leaves 310 of the 330 width. Three cells would need 320, so two fit, and seven cells
    // make four rows: 4 * 80 + 3 * 5 = 335.
    EXPECT_FLOAT_EQ(grid->rect().height, 335);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(ui_test::Near(Inset(cells[i]), {10 + 110.0f * (i % 2), 85.0f * (i / 2)})) << i;
        EXPECT_TRUE(ui_test::Near(Size(cells[i]), {100, 80})) << i;
    }

    group->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    group->SetConstraintCount(3);
    group->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Step();
    EXPECT_FLOAT_EQ(grid->rect().height, 3 * 80 + 2 * 5);
    // Three columns of 100 with spacing 10 take 320 of the 310 inner
    // width, starting at the left padding; the first cell is in the right
    // column.
    EXPECT_TRUE(ui_test::Near(Inset(cells[0]), {230, 0}));
    // Cell 3 opens the second row, 80 + 5 down, and again starts from the right: 10 + 2 * 110 =
    // 230.
    EXPECT_TRUE(ui_test::Near(Inset(cells[3]), {230, 85}));
}

TEST_F(LayoutTest, FitterSizesTextToItsPreferredSize) {
    RectTransform* label = MakeRect("Label", nullptr, {0, 0}, {10, 10});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("<color=#ff0000>Hello</color>\nWorld!!");
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    // Seven visible characters on the longest line at 10 units each, two
    // lines of 20.
    EXPECT_FLOAT_EQ(label->rect().width, 70);
    EXPECT_FLOAT_EQ(label->rect().height, 40);
    // Changing the text alone has to bring on a new layout; nothing else is touched before the
    // next frame. Two characters give 20 wide, and a single line gives 20 high.
    text->SetText("Hi");
    Step();
    EXPECT_FLOAT_EQ(label->rect().width, 20);
    EXPECT_FLOAT_EQ(label->rect().height, 20);
}

TEST_F(LayoutTest, OnlyMarkedLayoutsRebuildOncePerFrame) {
    RectTransform* panel = MakeRect("Panel", nullptr, {0, 0}, {200, 500});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    RectTransform* a = AddChild(panel, "A", {10, 10}, 40);
    RectTransform* b = AddChild(panel, "B", {10, 10}, 40);
    Step();
    // The first count is only known to be at least one, so the later checks are relative to it.
    const uint64_t afterFirst = Rebuilds();
    EXPECT_GE(afterFirst, 1u);

    Step(1.0f / 60.0f, 3);
    EXPECT_EQ(Rebuilds(), afterFirst) << "nothing changed, so no layout work";

    // Several changes in one frame give one rebuild of the root.
    a->GetComponent<LayoutElement>()->SetPreferredHeight(60);
    b->GetComponent<LayoutElement>()->SetPreferredHeight(70);
    group->SetSpacing(4);
    Step();
    EXPECT_EQ(Rebuilds(), afterFirst + 1);
    // A is now 60 high and the spacing is 4, so B starts at 64. This shows the single rebuild used
    // all three changes.
    EXPECT_TRUE(ui_test::Near(Inset(b), {0, 64}));

    // A new child, and one moved away, each mark the group.
    RectTransform* c = AddChild(panel, "C", {10, 10}, 10);
    Step();
    EXPECT_EQ(Rebuilds(), afterFirst + 2);
    // C follows both items and two gaps: 60 + 4 + 70 + 4 = 138.
    EXPECT_TRUE(ui_test::Near(Inset(c), {0, 138}));
    a->SetParent(nullptr, false);
    Step();
    EXPECT_EQ(Rebuilds(), afterFirst + 3);
    EXPECT_TRUE(ui_test::Near(Inset(b), {0, 0}));

    // On demand, without waiting for the frame.
    b->GetComponent<LayoutElement>()->SetPreferredHeight(20);
    // The position below is read with no Step in between: B is 20 high and the spacing 4, so C
    // starts at 24.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_TRUE(ui_test::Near(Inset(c), {0, 24}));
}

}  // namespace
