#include "ui/controls/ImageSlot.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "support/SystemFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;

class ImageSlotTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        GameObject* root = GameObject::Create<RectTransform>("Gauge");
        slot = root->AddComponent<ImageSlot>();
        slot->text = Child("Label")->AddComponent<engine::Text>();
        slot->currentImage = Child("Current")->AddComponent<engine::Image>();
        slot->currentTargetImage = Child("Target")->AddComponent<engine::Image>();
        slot->targetMaxImage = Child("Max")->AddComponent<engine::Image>();
        slot->colorChangeImage = Child("Colour")->AddComponent<engine::Image>();
        slot->currentPoleImage = Child("CurrentPole")->AddComponent<engine::Image>();
        slot->targetPoleImage = Child("TargetPole")->AddComponent<engine::Image>();
        slot->rotationPointer = Child("Needle");
        slot->targetPoleEndLocalPosition = Vector3(100, 0, 0);
        slot->targetRotationPointerEndRotation = Vector3(0, 0, 90);
        slot->normalColor = engine::Color(0, 1, 0, 1);
        slot->warningColor = engine::Color(1, 0, 0, 1);
        slot->maxDelataSpeed = 1.0f;
        slot->upFillTweening.emplace_back(Tween("Up"));
        slot->downFillTweening.emplace_back(Tween("Down"));
    }
    GameObject* Child(const char* name) {
        GameObject* go = GameObject::Create<RectTransform>(name);
        go->transform()->SetParent(slot->transform(), false);
        return go;
    }
    UITween* Tween(const char* name) {
        auto* t = Child(name)->AddComponent<UITween>();
        t->tweenType = UITween::UITweenType::uiScale;
        t->showTime = 10.0f;
        t->showTargetScale = Vector3(2, 2, 2);
        t->hideScale = Vector3::one;
        return t;
    }
    bool Playing(const std::vector<engine::Ref<UITween>>& list) const {
        return list.front()->isTweening;
    }

    ImageSlot* slot = nullptr;
};

TEST_F(ImageSlotTest, FirstFrameMovesFromMinusOneAndRefreshesOnce) {
    slot->maxDelataSpeed = 100.0f;
    slot->maxSlot = 10.0f;
    slot->targetSlot = 8.0f;
    Step(0.01f);
    EXPECT_EQ(slot->currentPercent, 0.0f);
    EXPECT_EQ(slot->text->text(), "0/8t");
    EXPECT_TRUE(Playing(slot->upFillTweening));
    EXPECT_FALSE(Playing(slot->downFillTweening));
    Step(0.01f);
    EXPECT_FALSE(Playing(slot->upFillTweening));
}

TEST_F(ImageSlotTest, DisplayCatchesUpFrameByFrame) {
    slot->Init(200.0f, 150.0f);
    EXPECT_FLOAT_EQ(slot->targetMaxImage->fillAmount(), 0.75f);
    EXPECT_EQ(slot->text->text(), "0/150t");

    slot->FreshInfo(100.0f, false);
    EXPECT_FLOAT_EQ(slot->currentTargetImage->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(slot->targetPoleImage->transform()->localPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(slot->currentImage->fillAmount(), 0.0f);

    Step(0.25f);  // speed 1 per second: a quarter of the way
    EXPECT_FLOAT_EQ(slot->currentPercent, 0.25f);
    EXPECT_FLOAT_EQ(slot->currentImage->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(slot->currentPoleImage->transform()->localPosition().x, 25.0f);
    EXPECT_EQ(slot->text->text(), "100/150t");
    EXPECT_NEAR(slot->colorChangeImage->color().r, 0.25f, 1e-5f);
    EXPECT_NEAR(slot->colorChangeImage->color().g, 0.75f, 1e-5f);
    EXPECT_NEAR(slot->rotationPointer->transform()->localEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_TRUE(Playing(slot->upFillTweening));

    Step(0.25f);
    EXPECT_FLOAT_EQ(slot->currentPercent, 0.5f);
    EXPECT_TRUE(Playing(slot->upFillTweening));  // also in the frame it arrives
    Step(0.1f);
    EXPECT_FALSE(Playing(slot->upFillTweening));

    slot->FreshInfo(20.0f, false);
    Step(0.1f);
    EXPECT_TRUE(Playing(slot->downFillTweening));
    EXPECT_FALSE(Playing(slot->upFillTweening));
}

TEST_F(ImageSlotTest, ImmediateRefreshAndLabelForms) {
    slot->Init(100.0f, 100.0f);
    slot->FreshInfo(250.0f, true);
    EXPECT_EQ(slot->targetPercent, 1.0f);
    EXPECT_EQ(slot->currentPercent, 1.0f);
    EXPECT_EQ(slot->text->text(), "250/100t");
    EXPECT_FLOAT_EQ(slot->currentImage->fillAmount(), 1.0f);
    Step(0.1f);
    EXPECT_FALSE(Playing(slot->upFillTweening));

    struct Case {
        bool percent, current, total;
        const char* label;
    };
    slot->strFormat = "f1";
    slot->head = "Fuel ";
    for (Case c :
         {Case{true, false, true, "1.0t"}, Case{false, true, false, "250.0t"},
          Case{false, false, true, "100.0t"}, Case{false, false, false, "Fuel 250.0/100.0t"}}) {
        slot->onlyShowPercent = c.percent;
        slot->onlyShowCurrent = c.current;
        slot->onlyShowTotal = c.total;
        slot->FreshInfo(250.0f, true);
        EXPECT_EQ(slot->text->text(), c.label);
    }
}

TEST_F(ImageSlotTest, WarningBandAndOneShotWarningTween) {
    slot->warningImage = Child("Warning")->AddComponent<engine::Image>();
    slot->warningTween = Tween("Alarm");
    slot->warningFillValue = engine::Vector2(0.5f, 0.8f);
    slot->Init(100.0f, 100.0f);
    slot->FreshInfo(50.0f, true);  // the band's low end counts
    Step(0.5f / 1.0f * 0.25f);
    Step(0.25f, 5);  // 1.375 s of warning
    EXPECT_EQ(slot->warningImage->transform()->localScale(), Vector3::one);
    EXPECT_FALSE(slot->warningTween->isTweening);

    slot->FreshInfo(10.0f, true);
    Step(0.25f);
    EXPECT_EQ(slot->warningImage->transform()->localScale(), Vector3::zero);

    slot->FreshInfo(80.0f, true);
    Step(0.25f, 2);
    EXPECT_FALSE(slot->warningTween->isTweening);
    Step(0.25f);
    EXPECT_TRUE(slot->warningTween->isTweening);
    slot->warningTween->SetHide();
    Step(0.25f, 8);
    EXPECT_FALSE(slot->warningTween->isTweening);
}

TEST_F(ImageSlotTest, NoFullScaleShowsEmptyInsteadOfNaN) {
    slot->FreshInfo(5.0f, true);
    EXPECT_EQ(slot->targetPercent, 0.0f);
    EXPECT_EQ(slot->currentImage->fillAmount(), 0.0f);
}
