/*
 * Checks a marquee that slides a content rectangle through a window and wraps it round at the ends
 * of its range. Make builds canvas, window and content and keeps pointers to the newest pair,
 * which X and Y read. The tests set speed, direction, offset or time scale, step frames, and
 * compare positions with values worked out from the two sizes.
 */
#include "ui/controls/ContentScrollAnimation.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "support/SystemFixture.h"
#include "ui/time/TimeManager.h"

using engine::RectTransform;
using engine::Vector2;

class ContentScrollAnimationTest : public testing_support::SystemFixture {
protected:
    // A window of `area` with a content of `size` inside it, at x = `start`.
    ContentScrollAnimation* Make(Vector2 area, Vector2 size, engine::Scrollbar::Direction direction,
                                 float start = 0.0f) {
        engine::GameObject* canvas = engine::GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* window = engine::GameObject::Create<RectTransform>("Window");
        window->transform()->SetParent(canvas->transform(), false);
        area_ = RectTransform::Of(window->transform());
        area_->SetSizeDelta(area);
        engine::GameObject* item = engine::GameObject::Create<RectTransform>("Content");
        item->transform()->SetParent(window->transform(), false);
        content_ = RectTransform::Of(item->transform());
        // The pivot starts in a corner so that a test can see the component move it to the middle.
        content_->SetPivot(Vector2(0, 0));
        content_->SetSizeDelta(size);
        content_->SetAnchoredPosition(Vector2(start, start));
        auto* marquee = window->AddComponent<ContentScrollAnimation>();
        marquee->showArea = engine::Ref<RectTransform>(area_);
        marquee->content = engine::Ref<RectTransform>(content_);
        marquee->direction = direction;
        return marquee;
    }
    float X() const { return content_->anchoredPosition().x; }
    float Y() const { return content_->anchoredPosition().y; }

    RectTransform* area_ = nullptr;
    RectTransform* content_ = nullptr;
};

TEST_F(ContentScrollAnimationTest, RightToLeftMovesAt300AndWrapsByTheRangeLength) {
    ContentScrollAnimation* m =
        Make({400, 50}, {600, 40}, engine::Scrollbar::Direction::RightToLeft);
    Step(0.1f);
    // Half of window plus content on each side: (400 + 600) / 2 = 500, where the content has just
    // left the window.
    EXPECT_EQ(m->MoveRange(), Vector2(-500, 500));
    EXPECT_EQ(m->moveDirectonSign, -1);
    EXPECT_EQ(content_->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(content_->rect().width, 600.0f);  // the pivot change did not resize it
    // The anchored position stays at 0 through the pivot change, so one frame gives 0 - 300 x 0.1
    // = -30.
    EXPECT_NEAR(X(), -30.0f, 1e-3f);
    // One more frame of 30 units passes the end at -500 by 20, and the wrap must keep that
    // overshoot.
    content_->SetAnchoredPosition(Vector2(-490, 0));
    Step(0.1f);
    EXPECT_NEAR(X(), 480.0f, 1e-3f);  // -520 + 1000
    EXPECT_EQ(Y(), 0.0f);
}

TEST_F(ContentScrollAnimationTest, DirectionsMoveAlongTheirAxisAndSign) {
    using D = engine::Scrollbar::Direction;
    struct Case {
        D direction;
        Vector2 delta;
    };
    for (const Case& c : {Case{D::LeftToRight, {30, 0}}, Case{D::RightToLeft, {-30, 0}},
                          Case{D::BottomToTop, {0, 30}}, Case{D::TopToBottom, {0, -30}}}) {
        // Both coordinates start at 10, so the axis that should not move must still read 10. The
        // range is (400 + 100) / 2 = 250 each way, far enough that nothing wraps.
        Make({400, 400}, {100, 100}, c.direction, 10.0f);
        Step(0.1f);
        EXPECT_NEAR(X(), 10.0f + c.delta.x, 1e-3f);
        EXPECT_NEAR(Y(), 10.0f + c.delta.y, 1e-3f);
    }
}

TEST_F(ContentScrollAnimationTest, ALongStepComesBackIntoRangeInOneGo) {
    ContentScrollAnimation* m =
        Make({400, 50}, {600, 40}, engine::Scrollbar::Direction::RightToLeft, 100.0f);
    m->SetMoveSpeed(9000.0f);
    Step(1.0f / 3.0f);  // 3000 units: three whole ranges
    // 100 - 3000 = -2900 lies almost three lengths of 1000 outside the range. Adding a single
    // length would leave it at -1900.
    EXPECT_NEAR(X(), 100.0f, 1e-2f);
}

TEST_F(ContentScrollAnimationTest, ResizingTheWindowRecomputesTheRange) {
    ContentScrollAnimation* m =
        Make({400, 50}, {600, 40}, engine::Scrollbar::Direction::LeftToRight);
    m->addtionOffset = 50.0f;
    Step();
    // The offset widens each side: (400 + 600) / 2 + 50 = 550.
    EXPECT_EQ(m->MoveRange(), Vector2(-550, 550));
    area_->SetSizeDelta(Vector2(800, 50));
    Step();
    // The new width gives (800 + 600) / 2 + 50 = 750, with no call from the test to ask for it.
    EXPECT_EQ(m->MoveRange(), Vector2(-750, 750));
}

TEST_F(ContentScrollAnimationTest, FollowsUnscaledTimeUnlessToldOtherwise) {
    TimeManager::SetScale(0.0f);
    ContentScrollAnimation* m =
        Make({400, 50}, {600, 40}, engine::Scrollbar::Direction::LeftToRight);
    Step(0.1f);
    // With the game clock stopped, the default still moves 300 x 0.1 = 30 units.
    EXPECT_NEAR(X(), 30.0f, 1e-3f);
    m->ignoreTimeScale = false;
    Step(0.1f);
    // Now the marquee follows the stopped game clock, so the position holds.
    EXPECT_NEAR(X(), 30.0f, 1e-3f);
}

TEST_F(ContentScrollAnimationTest, ShrinksAHorizontalTextFontOnlyWhenTooLarge) {
    using D = engine::Scrollbar::Direction;
    struct Case {
        float height;
        bool bestFit;
        D direction;
        int expected;
    };
    // Only the first row shrinks. The second is tall enough for size 40, the third leaves sizing
    // to best fit, and the fourth scrolls vertically.
    const Case cases[] = {{30, false, D::LeftToRight, 26},
                          {50, false, D::LeftToRight, 40},
                          {30, true, D::LeftToRight, 40},
                          {30, false, D::BottomToTop, 40}};
    for (const Case& c : cases) {
        Make({400, 100}, {300, c.height}, c.direction);
        // The text is added before the first frame, so the marquee finds it there when it first
        // runs.
        auto* text = content_->gameObject()->AddComponent<engine::Text>();
        text->SetFontSize(40);
        text->SetResizeTextForBestFit(c.bestFit);
        Step();
        EXPECT_EQ(text->fontSize(), c.expected) << "height " << c.height;
    }
}

TEST_F(ContentScrollAnimationTest, EmptyWindowAndContentStandStill) {
    // Zero sizes give a range of length 0, and wrapping by that length could yield NaN. The
    // content must stay at its start of 5.
    ContentScrollAnimation* m = Make({0, 0}, {0, 0}, engine::Scrollbar::Direction::LeftToRight, 5);
    Step(0.1f, 3);
    EXPECT_TRUE(m->readyToMove);
    EXPECT_EQ(X(), 5.0f);
    EXPECT_TRUE(std::isfinite(X()));
    // An offset that eats the whole range counts as empty too.
    ContentScrollAnimation* eaten =
        Make({100, 10}, {100, 10}, engine::Scrollbar::Direction::LeftToRight, 5);
    // (100 + 100) / 2 - 100 = 0, the same empty range reached from real sizes.
    eaten->addtionOffset = -100.0f;
    Step(0.1f, 3);
    EXPECT_EQ(X(), 5.0f);
}
