#include "ui/controls/PagePoint1.h"

#include <gtest/gtest.h>

#include "engine/image/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "support/SystemFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class PagePoint1Test : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        GameObject* pager = GameObject::Create<RectTransform>("Pager");
        selector = pager->AddComponent<PageSelect>();
        GameObject* row = GameObject::Create<RectTransform>("Dots");
        dots = row->AddComponent<PagePoint1>();
        dots->selector = selector;
        chosen = MakeSprite(8);
        other = MakeSprite(4);
        dots->choosePoint = chosen.get();
        dots->noChoosePoint = other.get();
    }
    std::unique_ptr<engine::Sprite> MakeSprite(int size) {
        textures.push_back(std::make_unique<engine::Texture2D>(size, size));
        return engine::Sprite::Create(
            textures.back().get(),
            engine::Rect(0, 0, static_cast<float>(size), static_cast<float>(size)));
    }
    Vector2 At(size_t i) const {
        return RectTransform::Of(dots->points[i]->transform())->anchoredPosition();
    }

    PageSelect* selector = nullptr;
    PagePoint1* dots = nullptr;
    std::vector<std::unique_ptr<engine::Texture2D>> textures;
    std::unique_ptr<engine::Sprite> chosen, other;
};

TEST_F(PagePoint1Test, DotsAppearAfterTheDelayAndMarkThePage) {
    Step(0.05f);
    EXPECT_TRUE(dots->points.empty());
    Step(0.11f);
    ASSERT_EQ(dots->points.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(dots->points[i]->gameObject()->name(), "point" + std::to_string(i));
        EXPECT_EQ(dots->points[i]->transform()->parent(), dots->transform());
        EXPECT_EQ(At(i), Vector2(10.0f * static_cast<float>(i), 0));
    }
    selector->nowPage = 2;
    Step();
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(dots->points[i]->sprite(), i == 2 ? chosen.get() : other.get()) << i;
        EXPECT_FLOAT_EQ(RectTransform::Of(dots->points[i]->transform())->rect().width,
                        i == 2 ? 8.0f : 4.0f);
    }
}

TEST_F(PagePoint1Test, FrozenClockHoldsTheBuild) {
    engine::Time::SetTimeScale(0.0f);
    Step(0.2f, 3);
    EXPECT_TRUE(dots->points.empty());
}

TEST_F(PagePoint1Test, CreatAgainReplacesTheDots) {
    Step(0.2f, 2);
    engine::Ref<engine::Image> old = dots->points[0];
    selector->maxPage = 3;
    dots->yDistance = 5.0f;
    dots->positionOffset = Vector2(1, 2);
    dots->Creat();
    Step();
    EXPECT_FALSE(old);
    ASSERT_EQ(dots->points.size(), 3u);
    EXPECT_EQ(At(2), Vector2(21, 12));

    // A pager outside its range marks nothing and breaks nothing.
    selector->nowPage = 7;
    Step();
    EXPECT_EQ(dots->points[0]->sprite(), other.get());
}
