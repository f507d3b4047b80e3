// Textures and sprites: pixels, sizes checked at creation, solid colours by
// name, and the native size an image takes from its sprite.

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Image.h"
#include "platform/engine/ui/UiFixture.h"

using namespace engine;

namespace {

using TextureSpriteTest = ui_test::UiFixture;

TEST_F(TextureSpriteTest, PixelsAndSolidColours) {
    Texture2D tex(4, 2);
    tex.SetPixel(3, 1, Color(1, 0, 0, 1));
    tex.SetPixel(9, 9, Color(0, 1, 0, 1));  // outside: ignored
    EXPECT_EQ(Color32(tex.GetPixel(3, 1)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(tex.GetPixel(10, 10)), Color32(255, 0, 0, 255)) << "clamped to the edge";
    EXPECT_FALSE(tex.SetPixels(std::vector<Color>(3)));
    EXPECT_EQ(log().Count("Texture2D.SetPixels: 3 colours for 8 pixels."), 1);
    tex.Apply();
    EXPECT_EQ(tex.applyCount(), 1);

    auto orange = Texture2D::CreateSolid("#FF8000", 2, 2);
    EXPECT_EQ(Color32(orange->GetPixel(1, 1)), Color32(255, 128, 0, 255));
    EXPECT_EQ(orange->name(), "#FF8000");
    auto bad = Texture2D::CreateSolid("no such colour");
    EXPECT_EQ(Color32(bad->GetPixel(0, 0)), Color32(255, 0, 255, 255));

    Texture2D huge(Texture2D::kMaxSize + 1, 0);
    EXPECT_EQ(huge.width(), 1);
    EXPECT_EQ(huge.height(), 1);
    EXPECT_TRUE(log().Contains("Texture2D: invalid size"));
}

TEST_F(TextureSpriteTest, ImageTakesTheSpritesNativeSizeAndFills) {
    Canvas* canvas = MakeCanvas();
    auto tex = Texture2D::CreateSolid("white", 256, 128);
    auto sprite = Sprite::Create(tex.get(), Rect(0, 0, 200, 100));
    RectTransform* rt =
        MakeRect("Img", canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetSprite(sprite.get());
    image->SetNativeSize();
    EXPECT_FLOAT_EQ(rt->rect().width, 200);
    EXPECT_FLOAT_EQ(rt->rect().height, 100);
    EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
    EXPECT_FLOAT_EQ(image->preferredWidth(), 200);

    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(0.25f);
    const Rect drawn = image->GetDrawingRect();
    EXPECT_FLOAT_EQ(drawn.width, 50);
    EXPECT_FLOAT_EQ(drawn.x, 50) << "filled from the right edge";

    // A sprite cut outside its texture is clipped, with a warning.
    auto clipped = Sprite::Create(tex.get(), Rect(200, 0, 100, 200));
    EXPECT_FLOAT_EQ(clipped->rect().width, 56);
    EXPECT_FLOAT_EQ(clipped->rect().height, 128);
}

}  // namespace
