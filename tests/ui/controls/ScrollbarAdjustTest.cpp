#include "ui/controls/ScrollbarAdjust.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/SystemFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Direction = engine::Scrollbar::Direction;

class ScrollbarAdjustTest : public testing_support::SystemFixture {
protected:
    void MakeBar(Direction direction, Vector2 size, float handleSize) {
        GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        GameObject* barObject = GameObject::Create<RectTransform>("Bar");
        barRect = RectTransform::Of(barObject->transform());
        barRect->SetParent(canvasObject->transform(), false);
        barRect->SetSizeDelta(size);
        GameObject* handleObject = GameObject::Create<RectTransform>("Handle");
        handleObject->transform()->SetParent(barRect, false);
        // A handle fills the span its anchors give it, as scrollbars are built.
        RectTransform::Of(handleObject->transform())->SetSizeDelta(Vector2::zero);
        handleImage = handleObject->AddComponent<engine::Image>();
        bar = barObject->AddComponent<engine::Scrollbar>();
        bar->SetDirection(direction);
        bar->SetSize(handleSize);
        bar->SetHandleRect(RectTransform::Of(handleObject->transform()));
        adjust = barObject->AddComponent<ScrollbarAdjust>();
        adjust->Reset();
    }
    RectTransform* Clone() const { return adjust->targetCloneHandle.Get(); }
    void Press(engine::Vector3 world, bool release) {
        engine::PointerEventData data;
        data.position = Vector2(world.x, world.y);
        adjust->OnPointerDown(data);
        Step();
        if (release) adjust->OnPointerUp(data);
    }

    RectTransform* barRect = nullptr;
    engine::Image* handleImage = nullptr;
    engine::Scrollbar* bar = nullptr;
    ScrollbarAdjust* adjust = nullptr;
};

TEST_F(ScrollbarAdjustTest, CloneFollowsTheValue) {
    struct Case {
        Direction direction;
        float value;
        Vector2 expected;
    };
    const Case cases[] = {
        {Direction::BottomToTop, 1.0f, {0, 150}},
        {Direction::BottomToTop, 0.0f, {0, -150}},
        {Direction::BottomToTop, 0.5f, {0, 0}},
        {Direction::TopToBottom, 1.0f, {0, -150}},
    };
    MakeBar(Direction::BottomToTop, {20, 400}, 0.25f);
    Step();
    for (const Case& c : cases) {
        bar->SetDirection(c.direction);
        bar->SetValue(c.value);
        Step();
        EXPECT_NEAR(Clone()->anchoredPosition().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(Clone()->anchoredPosition().y, c.expected.y, 1e-3f)
            << static_cast<int>(c.direction) << " " << c.value;
    }
    EXPECT_NEAR(Clone()->rect().height, 100.0f, 1e-3f);
    EXPECT_NEAR(Clone()->rect().width, 20.0f, 1e-3f);
    EXPECT_FALSE(handleImage->enabled());
    EXPECT_TRUE(Clone()->GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(bar->targetGraphic(), Clone()->GetComponent<engine::Image>());
}

TEST_F(ScrollbarAdjustTest, PressJumpsTheHandleAndTheValueFollows) {
    MakeBar(Direction::BottomToTop, {20, 400}, 0.25f);
    bar->SetValue(0.5f);
    Step();
    const engine::Vector3 centre = barRect->position();
    Press(centre + engine::Vector3(5, 300, 0), false);
    EXPECT_TRUE(adjust->drag);
    EXPECT_NEAR(Clone()->anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Clone()->anchoredPosition().y, 150.0f, 1e-3f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-5f);

    engine::PointerEventData data;
    data.position = Vector2(centre.x, centre.y - 75);
    adjust->OnDrag(data);
    Step();
    EXPECT_NEAR(bar->value(), -75.0f / 400.0f / 0.75f + 0.5f, 1e-5f);
    adjust->OnPointerUp(data);
    EXPECT_FALSE(adjust->drag);
    const float released = bar->value();
    Step();
    EXPECT_FLOAT_EQ(bar->value(), released);
}

TEST_F(ScrollbarAdjustTest, TouchAreaIsThickerAndNamed) {
    MakeBar(Direction::LeftToRight, {600, 20}, 0.5f);
    adjust->expandScrollBarAreaValue = 3.0f;
    Step();
    RectTransform* area = adjust->expandArea.Get();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->gameObject()->name(), "ExpandScrollArea");
    EXPECT_NEAR(area->rect().width, 600.0f, 1e-3f);
    EXPECT_NEAR(area->rect().height, 60.0f, 1e-3f);
    EXPECT_EQ(area->GetComponent<engine::Image>()->color(), engine::Color(1, 1, 1, 0));
    EXPECT_TRUE(area->GetComponent<engine::Image>()->enabled());
    // Drawn below the clone.
    EXPECT_LT(area->GetSiblingIndex(), Clone()->GetSiblingIndex());
    EXPECT_NEAR(Clone()->rect().width, 300.0f, 1e-3f);
}

TEST_F(ScrollbarAdjustTest, GivenTouchAreaIsKeptAndResized) {
    MakeBar(Direction::BottomToTop, {20, 400}, 0.25f);
    GameObject* own = GameObject::Create<RectTransform>("MyArea");
    auto* ownRect = RectTransform::Of(own->transform());
    ownRect->SetParent(barRect, false);
    ownRect->SetAnchoredPosition(Vector2(30, 40));
    adjust->expandArea = ownRect;
    adjust->expandScrollBarAreaValue = 2.0f;
    Step();
    EXPECT_EQ(adjust->expandArea.Get(), ownRect);
    EXPECT_EQ(own->name(), "MyArea");
    EXPECT_EQ(ownRect->anchoredPosition(), Vector2::zero);
    EXPECT_NEAR(ownRect->rect().width, 40.0f, 1e-3f);
    EXPECT_NEAR(ownRect->rect().height, 400.0f, 1e-3f);
}

TEST_F(ScrollbarAdjustTest, FullHandleOrMissingPartsDoNoHarm) {
    MakeBar(Direction::BottomToTop, {20, 400}, 1.0f);
    bar->SetValue(0.3f);
    Step();
    Press(barRect->position() + engine::Vector3(0, 100, 0), true);
    EXPECT_FLOAT_EQ(bar->value(), 0.3f);

    adjust->scrollbar = nullptr;
    Step();
    EXPECT_FALSE(adjust->enabled());
}
