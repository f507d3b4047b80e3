#include "ui/controls/ScrollRectAdjust.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/SystemFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Axis = ScrollRectAdjust::Axis;

namespace {

RectTransform* MakeRect(const std::string& name, engine::Transform* parent, Vector2 size) {
    GameObject* go = GameObject::Create<RectTransform>(name);
    auto* rect = RectTransform::Of(go->transform());
    if (parent) rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    return rect;
}

}  // namespace

class ScrollRectAdjustTest : public testing_support::SystemFixture {
protected:
    // A view of `view` units with content of `content` units, anchored and
    // pivoted at `anchor`, scrolling along one axis.
    void MakeView(bool horizontal, Vector2 view, Vector2 content, Vector2 anchor) {
        GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        viewRect = MakeRect("View", canvasObject->transform(), view);
        contentRect = MakeRect("Content", viewRect, content);
        contentRect->SetAnchorMin(anchor);
        contentRect->SetAnchorMax(anchor);
        contentRect->SetPivot(anchor);
        contentRect->SetAnchoredPosition(Vector2::zero);
        scroll = viewRect->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        scroll->SetContent(contentRect);
        adjust = viewRect->gameObject()->AddComponent<ScrollRectAdjust>();
        adjust->Reset();
        adjust->requestMoreContensEvent.AddListener([this] { ++requests; });
    }

    RectTransform* viewRect = nullptr;
    RectTransform* contentRect = nullptr;
    engine::ScrollRect* scroll = nullptr;
    ScrollRectAdjust* adjust = nullptr;
    int requests = 0;
};

TEST(ScrollRectAdjustRange, PositionRangeMatchesHandComputedCases) {
    struct Case {
        float view, content, anchorMin, anchorMax, pivot;
        Vector2 range;
    };
    const Case cases[] = {
        {400, 1000, 1, 1, 1, {0, 600}},  // top-anchored vertical list
        {300, 800, 0, 0, 0, {-500, 0}},  // left-anchored horizontal list
        {300, 800, 0.5f, 0.5f, 0.5f, {-250, 250}},
        {400, 200, 1, 1, 1, {-100, -100}},  // content smaller than the view
        {400, 1000, 0, 1, 1, {0, 600}},     // stretched across the view
    };
    for (const Case& c : cases) {
        Vector2 range;
        float free = 0, anchorOffset = 0, pivotOffset = 0;
        ScrollRectAdjust::GetPositionRange(range, free, anchorOffset, pivotOffset, c.view,
                                           c.content, c.anchorMin, c.anchorMax, c.pivot);
        EXPECT_FLOAT_EQ(range.x, c.range.x) << c.view << " " << c.content << " " << c.pivot;
        EXPECT_FLOAT_EQ(range.y, c.range.y) << c.view << " " << c.content << " " << c.pivot;
        EXPECT_FLOAT_EQ(free, std::max(c.content - c.view, 0.0f));
    }
    Vector2 range;
    float free, a, p;
    EXPECT_TRUE(ScrollRectAdjust::CheckAnchorPositionRange(range, free, a, p, 611, 10, false, 400,
                                                           1000, 1, 1, 1));
    EXPECT_FALSE(ScrollRectAdjust::CheckAnchorPositionRange(range, free, a, p, 610, 10, false, 400,
                                                            1000, 1, 1, 1));
    EXPECT_TRUE(ScrollRectAdjust::CheckAnchorPositionRange(range, free, a, p, -11, 10, true, 400,
                                                           1000, 1, 1, 1));
}

TEST(ScrollRectAdjustRange, ValueHelpers) {
    struct CountCase {
        float layout, size, space, padding;
        int32_t expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (CountCase c : {CountCase{500, 100, 10, 20, 4}, CountCase{500, 0, 0, 0, 0},
                        CountCase{0, 0, 0, 0, 0}, CountCase{500, 10, -10, 0, 0},
                        CountCase{1e30f, 1, 0, 0, std::numeric_limits<int32_t>::max()},
                        CountCase{-1e30f, 1, 0, 0, std::numeric_limits<int32_t>::min()},
                        CountCase{inf, 1, 0, 0, std::numeric_limits<int32_t>::max()},
                        CountCase{std::nanf(""), 1, 0, 0, 0}}) {
        EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(c.layout, c.size, c.space, c.padding),
                  c.expected)
            << c.layout << "/" << c.size << "/" << c.space << "/" << c.padding;
    }
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetMinLayoutSize(4, 100, 10, 20), 450.0f);
    struct Case {
        int index, total, perLine;
        float expected;
    };
    for (Case c :
         {Case{0, 10, 1, 0.0f}, Case{2, 10, 1, 0.2f}, Case{6, 10, 1, 0.7f}, Case{9, 10, 1, 1.0f},
          Case{5, 10, 2, 0.6f}, Case{0, 0, 1, 0.0f}, Case{3, 10, 0, 0.0f}}) {
        EXPECT_FLOAT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(c.index, c.total, c.perLine),
                        c.expected)
            << c.index << "/" << c.total << "/" << c.perLine;
    }
    EXPECT_EQ(ScrollRectAdjust::GetElementSizeValue(Axis::Horizontal, nullptr), 0.0f);
    EXPECT_EQ(ScrollRectAdjust::GetElementSizeValue(Axis::Vertical, nullptr), 0.0f);
    EXPECT_EQ(ScrollRectAdjust::GetVectorAxisValue(Axis::Vertical, Vector2(3, 4)), 4.0f);
}

TEST_F(ScrollRectAdjustTest, RectangleFormReadsTheContentsPlacement) {
    MakeView(false, {300, 400}, {300, 1000}, {0.5f, 1});
    Vector2 range;
    ScrollRectAdjust::GetPositionRange(range, viewRect, contentRect, Axis::Vertical);
    EXPECT_FLOAT_EQ(range.x, 0.0f);
    EXPECT_FLOAT_EQ(range.y, 600.0f);
    EXPECT_EQ(ScrollRectAdjust::GetScrollRectDirectionAxis(scroll), Axis::Vertical);
    EXPECT_TRUE(log().Lines(engine::LogType::Error).empty());
}

TEST_F(ScrollRectAdjustTest, HeldPullRaisesTheRequestOncePerPull) {
    MakeView(false, {300, 400}, {300, 1000}, {0.5f, 1});
    const float dt = 0.125f;
    contentRect->SetAnchoredPosition(Vector2(0, 610));
    Step(dt, 10);
    EXPECT_EQ(requests, 0);

    contentRect->SetAnchoredPosition(Vector2(0, 611));
    Step(dt, 4);  // 0.5 s is not yet more than 0.5 s
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(adjust->inOutRangeState);
    Step(dt, 1);
    EXPECT_EQ(requests, 1);
    Step(dt, 10);
    EXPECT_EQ(requests, 1);

    // Back in range, then a short pull and a full one.
    contentRect->SetAnchoredPosition(Vector2(0, 300));
    Step(dt);
    EXPECT_FALSE(adjust->inOutRangeState);
    contentRect->SetAnchoredPosition(Vector2(0, 700));
    Step(dt, 3);
    contentRect->SetAnchoredPosition(Vector2(0, 300));
    Step(dt);
    contentRect->SetAnchoredPosition(Vector2(0, 700));
    Step(dt, 4);
    EXPECT_EQ(requests, 1);
    Step(dt);
    EXPECT_EQ(requests, 2);
}

TEST_F(ScrollRectAdjustTest, HorizontalPullPastTheRightEnd) {
    MakeView(true, {300, 100}, {800, 100}, {0, 0.5f});
    contentRect->SetAnchoredPosition(Vector2(-510, 0));
    Step(0.1f, 8);
    EXPECT_EQ(requests, 0);
    contentRect->SetAnchoredPosition(Vector2(-511, 0));
    Step(0.1f, 8);
    EXPECT_EQ(requests, 1);
}

TEST_F(ScrollRectAdjustTest, ScrollbarFadesOutOverTheLastSecond) {
    MakeView(false, {300, 400}, {300, 1000}, {0.5f, 1});
    GameObject* bar = GameObject::Create<RectTransform>("Bar");
    auto* group = bar->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.3f);
    world()
        .types()
        .Find("ScrollRectAdjust")
        ->FindField("autoHideScrollbarCanvasGroup")
        ->setTargets(*adjust, {group});
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);  // untouched before the first reset

    adjust->ResetAutoHideTimeLeft();
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Step(0.25f, 14);  // 4.5 s
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    Step(0.25f, 2);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-4f);
    Step(0.25f, 4);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-4f);
    adjust->ResetAutoHideTimeLeft();
    Step(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(ScrollRectAdjustTest, LayoutSizes) {
    MakeView(false, {300, 400}, {300, 1000}, {0.5f, 1});
    RectTransform* gridRect = MakeRect("Grid", nullptr, {330, 100});
    auto* grid = gridRect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetPadding(engine::RectOffset{10, 10, 0, 0});
    grid->SetCellSize(Vector2(100, 80));
    grid->SetSpacing(Vector2(10, 5));
    EXPECT_FLOAT_EQ(
        ScrollRectAdjust::CaculateLayoutSize(7, grid, nullptr, Axis::Vertical, nullptr, 0, nullptr),
        335.0f);
    // Cells and spacing of no width: every cell fits on the one line.
    grid->SetSpacing(Vector2(0, 5));
    auto* flat = gridRect->gameObject()->AddComponent<engine::LayoutElement>();
    flat->SetMinWidth(0);
    flat->SetMinHeight(80);
    EXPECT_FLOAT_EQ(
        ScrollRectAdjust::CaculateLayoutSize(7, grid, flat, Axis::Vertical, nullptr, 0, nullptr),
        80.0f);
    grid->SetSpacing(Vector2(10, 5));
    grid->SetCellSize(Vector2(100, 80));
    // The view's own size is the least the content gets.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(7, grid, nullptr, scroll, 0), 400.0f);
    EXPECT_FLOAT_EQ(contentRect->rect().height, 400.0f);

    RectTransform* listRect = MakeRect("List", nullptr, {300, 100});
    auto* list = listRect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    list->SetPadding(engine::RectOffset{0, 0, 10, 10});
    list->SetSpacing(5);
    auto* preset = listRect->gameObject()->AddComponent<engine::LayoutElement>();
    preset->SetMinHeight(150);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, list, preset, scroll, 3), 638.0f);
    EXPECT_FLOAT_EQ(contentRect->rect().height, 638.0f);
    EXPECT_TRUE(log().Lines(engine::LogType::Error).empty());
}

TEST_F(ScrollRectAdjustTest, BadInputIsLoggedAndGivesZero) {
    MakeView(false, {300, 400}, {300, 1000}, {0.5f, 1});
    RectTransform* listRect = MakeRect("List", nullptr, {300, 100});
    auto* list = listRect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(3, nullptr, nullptr, scroll, 0), 0.0f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "target layoutGroup is null.  "));
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(3, list, nullptr, scroll, 0), 0.0f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "target layoutElementPreset is null.  "));

    scroll->horizontal = true;
    EXPECT_EQ(ScrollRectAdjust::GetScrollRectDirectionAxis(scroll), Axis::Horizontal);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "View-> Unknow scroll Direction "));
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(3, list, nullptr, scroll, 0), 0.0f);
}
