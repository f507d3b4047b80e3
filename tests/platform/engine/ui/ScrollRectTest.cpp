// Scroll views driven by scripted drags: the rubber band past an edge per
// movement type, the spring back, inertia decaying by decelerationRate^dt,
// normalised positions, the wheel and scrollbars.

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Drives a vertical ScrollRect with scripted pointer moves, the wheel and a scrollbar, and checks
// the anchored y of its content. Dragging and the wheel are expected to act at once, while spring,
// inertia and change events need Step, mostly with this fixed frame time so that decay can be
// computed exactly. DragBy leaves the pointer down, so a test of what happens after a drag must
// call Release itself. The movement types share one parameterised test.
constexpr float kDt = 1.0f / 60.0f;

class ScrollRectTest : public UiFixture {
protected:
    // A 200 x 200 view at the screen centre (y 260..460) scrolling a
    // 1000-tall content pinned to its top: anchored y runs 0..800.
    ScrollRectTest() {
        Canvas* canvas = MakeCanvas();
        view = MakeRect("View", canvas->transform(), {0, 0}, {200, 200});
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // The anchors stretch across the view's width, so the x size of 0 means equally wide. The
        // pivot is on the top edge, so y is 0 at the top and 1000 - 200 = 800 at the bottom.
        content = MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        scroll->SetContent(content);
        es = EventSystem::current();
        // One frame runs before any input, so each test starts from a view that has been laid out.
        Step(kDt);
    }
    float y() const { return content->anchoredPosition().y; }
    // Press, pass the drag threshold, then move by `dy` pixels.
    void DragBy(float dy) {
        es->Press({640, 360});
        // This move only starts the drag, and its 20 pixels do not count. The content follows from
        // here, so DragBy(-100) asks for 100, not 120.
        es->Move({640, 340});
        es->Move({640, 340 + dy});
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    EventSystem* es = nullptr;
};

struct PullCase {
    const char* name;
    ScrollRect::MovementType type;
    // The content's y while the pointer is still down. Negative values mean it was pulled down
    // past its top edge.
    float expectedY;
};

class ScrollRectPull : public ScrollRectTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(ScrollRectPull, PullPastTheTopEdge) {
    scroll->movementType = GetParam().type;
    DragBy(-100);
    // No frame runs after the drag, so this is the rubber band alone without any spring back. For
    // Elastic the divisor is 1.275, which gives about 43.14 of the 100 asked for.
    EXPECT_NEAR(y(), GetParam().expectedY, 1e-3f);
}

// Elastic: 100 over a 200 view gives (1 - 1 / (100 * 0.55 / 200 + 1)) * 200.
INSTANTIATE_TEST_SUITE_P(
    Types, ScrollRectPull,
    ::testing::Values(PullCase{"Unrestricted", ScrollRect::MovementType::Unrestricted, -100.0f},
                      PullCase{"Elastic", ScrollRect::MovementType::Elastic, -43.13725f},
                      PullCase{"Clamped", ScrollRect::MovementType::Clamped, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollRectTest, ElasticSpringsBackAfterRelease) {
    DragBy(-100);
    es->Release({640, 240});
    float previous = y();
    Step(kDt);
    EXPECT_GT(y(), previous) << "moving back towards the edge";
    // The loop stops once y is within 0.01 of the edge, or after 60 frames, so a spring that never
    // settles still ends and fails the checks below.
    for (int i = 0; i < 60 && y() < -0.01f; ++i) {
        previous = y();
        Step(kDt);
        EXPECT_GE(y(), previous - 1e-4f);
        EXPECT_LE(y(), 1e-3f) << "the spring does not overshoot";
    }
    Step(kDt, 30);
    EXPECT_NEAR(y(), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, UnrestrictedStaysWhereReleased) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    // Inertia is off so that speed picked up in the drag cannot carry the content on after the
    // release.
    scroll->inertia = false;
    DragBy(-100);
    es->Release({640, 240});
    Step(kDt, 10);
    EXPECT_NEAR(y(), -100.0f, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaDecaysByDecelerationRate) {
    es->Press({640, 360});
    es->Move({640, 380});
    for (int i = 1; i <= 6; ++i) {
        es->Move({640, 380 + 10.0f * i});
        // A frame after every move lets the view measure a speed. Each move is 10 pixels in a
        // sixtieth of a second, or 600 a second.
        Step(kDt);
    }
    EXPECT_NEAR(y(), 60.0f, 1e-3f);
    es->Release({640, 440});
    const float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 100.0f);
    const float y0 = y();
    Step(kDt);
    const float v1 = scroll->velocity().y;
    // The rate is the share of speed left after a second, so one frame keeps 0.135^(1/60), about
    // 0.967. The next check uses v1, not v0: the speed decays first and then moves the content.
    EXPECT_NEAR(v1, v0 * std::pow(0.135f, kDt), 1e-3f);
    EXPECT_NEAR(y(), y0 + v1 * kDt, 1e-3f);
    Step(kDt, 600);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_GT(y(), y0);
    EXPECT_LE(y(), 800.0f);

    // A new press stops the glide at once.
    scroll->SetVelocity({0, 500});
    es->Press({640, 360});
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
    es->Release({640, 360});
}

TEST_F(ScrollRectTest, NormalizedPositionAndValueChanged) {
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "at the top";
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(y(), 800.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(y(), 600.0f, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-5f);
    Step(kDt);
    // Two positions were set but a single event is expected, carrying the last one. Changes are
    // reported by the frame, not by the setters.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.25f, 1e-5f);
    Step(kDt, 3);
    EXPECT_EQ(changes.size(), 1u) << "no event while nothing moves";
}

TEST_F(ScrollRectTest, WheelAndScrollbarMoveTheContent) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 30.0f;
    // Scrolling down by 2 at a sensitivity of 30 moves the content up by 60.
    es->InjectScroll({640, 360}, {0, -2});
    EXPECT_NEAR(y(), 60.0f, 1e-3f);
    es->InjectScroll({640, 360}, {0, 50});
    EXPECT_NEAR(y(), 0.0f, 1e-3f) << "clamped at the top";

    RectTransform* barRect = MakeRect("Bar", view->parent(), {300, 0}, {20, 200});
    RectTransform* handle =
        MakeRect("Handle", barRect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* bar = barRect->gameObject()->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    bar->SetHandleRect(handle);
    scroll->SetVerticalScrollbar(bar);
    Step(kDt);
    // The bar's size is the visible share, 200 / 1000, so the handle takes 40 of the bar's 200.
    // The value is 1 at the top.
    EXPECT_NEAR(bar->size(), 0.2f, 1e-5f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-5f);
    EXPECT_NEAR(handle->rect().height, 40.0f, 1e-3f);
    bar->SetValue(0.5f);
    EXPECT_NEAR(y(), 400.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewRestsAtItsPivot) {
    content->SetSizeDelta({0, 150});
    Step(kDt);
    scroll->movementType = ScrollRect::MovementType::Clamped;
    DragBy(50);
    EXPECT_NEAR(y(), 0.0f, 1e-3f);
    // The content is 50 shorter than the view, so there is no range to scroll and the position
    // reads 0, not the 1 that longer content gives at its top.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

}  // namespace
