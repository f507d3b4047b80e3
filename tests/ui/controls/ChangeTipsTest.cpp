/*
 * Checks an image that cycles through sprites, taking on each one's native size and fading it in.
 * SetUp makes two sprites of different sizes, Make wires an image to the component with or without
 * them, and the tests step time and compare.
 */
#include "ui/controls/ChangeTips.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/image/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/SystemFixture.h"

class ChangeTipsTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        texture_ = engine::Texture2D::CreateSolid("white", 64, 64);
        // The sizes are 20 x 10 and 40 x 20, so the width alone tells which sprite is shown.
        for (int i = 0; i < 2; ++i)
            sprites_.push_back(engine::Sprite::Create(
                texture_.get(), engine::Rect(0, 0, 20.0f * (i + 1), 10.0f * (i + 1))));
    }
    ChangeTips* Make(bool withSprites) {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Tips");
        go->transform()->SetParent(canvas->transform(), false);
        image_ = go->AddComponent<engine::Image>();
        auto* tips = go->AddComponent<ChangeTips>();
        tips->tipsImage = engine::Ref<engine::Image>(image_);
        if (withSprites)
            for (auto& s : sprites_) tips->tipsSprite.emplace_back(s.get());
        return tips;
    }
    // Declared before the sprites made from it, so it is destroyed after them.
    std::unique_ptr<engine::Texture2D> texture_;
    std::vector<std::unique_ptr<engine::Sprite>> sprites_;
    engine::Image* image_ = nullptr;
};

TEST_F(ChangeTipsTest, ShowsEachPictureAtNativeSizeInTurn) {
    ChangeTips* tips = Make(true);
    Step(0.1f);
    // The walk starts from whichever index the component chose, so no first picture is assumed.
    int index = tips->nowIndex;
    for (int change = 0; change < 3; ++change) {
        EXPECT_EQ(image_->sprite(), sprites_[static_cast<size_t>(index)].get());
        EXPECT_FLOAT_EQ(image_->rectTransform()->rect().width, 20.0f * (index + 1));
        // Still below 1 at each check: every change starts a new fade.
        EXPECT_LT(image_->color().a, 1.0f);
        Step(0.25f, 8);
        index = (index + 1) % 2;
    }
}

TEST_F(ChangeTipsTest, EmptyListChangesNothing) {
    ChangeTips* tips = Make(false);
    // These 3 s are longer than the 2 s between pictures in the test above, so a scheduled change
    // would have shown.
    Step(0.25f, 12);
    EXPECT_EQ(image_->sprite(), nullptr);
    EXPECT_FLOAT_EQ(image_->color().a, 1.0f);
    EXPECT_FALSE(tips->IsInvoking());
}
