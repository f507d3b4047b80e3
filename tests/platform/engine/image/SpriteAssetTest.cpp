// Sprites and textures by resource name: decoded once and shared, the
// sidecar's pivot, pixels per unit and border applied, and bad sidecars or
// missing pictures logged without costing the rest.

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/ImageAssets.h"
#include "engine/image/Sprite.h"
#include "platform/engine/assets/TempAssets.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace image_test {
std::string EncodePng(int width, int height, const std::vector<Color32>& topDown);

namespace {

class SpriteAssetTest : public testing_support::WorldFixture {
protected:
    SpriteAssetTest() {
        RegisterEngineImageTypes(world().types());
        assets.Write("resources/UI/Panel.png",
                     EncodePng(20, 10, std::vector<Color32>(200, Color32(9, 8, 7, 255))));
    }
    std::vector<std::string> Errors() { return log().Lines(LogType::Error); }
    TempAssets assets;
};

TEST_F(SpriteAssetTest, SidecarSettingsApplyAndTheTextureIsShared) {
    assets.Write("resources/UI/Panel.sprite.json",
                 R"({"pivot": {"x": 0, "y": 1}, "pixelsPerUnit": 50,
                     "border": {"left": 4, "bottom": 2, "right": 6, "top": 3}})");
    Ref<Sprite> sprite = Resources::Load<Sprite>("UI/Panel");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "UI/Panel");
    EXPECT_EQ(sprite->nativeSize(), Vector2(20, 10));
    EXPECT_EQ(sprite->pivot(), Vector2(0, 1));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 50);
    EXPECT_EQ(sprite->border(), Vector4(4, 2, 6, 3));
    Ref<Texture2D> texture = Resources::Load<Texture2D>("UI/Panel");
    EXPECT_EQ(sprite->texture(), texture.Get());
    EXPECT_EQ(Color32(texture->GetPixel(19, 9)), Color32(9, 8, 7, 255));
    EXPECT_EQ(Resources::Load<Sprite>("UI/Panel").Get(), sprite.Get());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SpriteAssetTest, BadSidecarsKeepThePictureWithDefaults) {
    struct Case {
        const char* what;
        std::string sidecar;
        const char* fragment;
    };
    const Case cases[] = {
        {"malformed", "{\"pivot\": ", "not a JSON object"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), "not a JSON object"},
        {"pivot text", R"({"pivot": "middle"})", "pivot needs"},
        {"zero ppu", R"({"pixelsPerUnit": 0})", "pixelsPerUnit must be"},
        {"border wider than the picture",
         R"({"border": {"left": 15, "bottom": 0, "right": 6, "top": 0}})", "border needs"},
        {"negative border", R"({"border": {"left": -1, "bottom": 0, "right": 0, "top": 0}})",
         "border needs"},
    };
    for (const Case& c : cases) {
        Resources::UnloadUnusedAssets();
        log().Clear();
        assets.Write("resources/UI/Panel.sprite.json", c.sidecar);
        Ref<Sprite> sprite = Resources::Load<Sprite>("UI/Panel");
        ASSERT_TRUE(sprite) << c.what;
        EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0.5f)) << c.what;
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100) << c.what;
        EXPECT_EQ(sprite->border(), Vector4()) << c.what;
        auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find("Sprite sidecar of 'UI/Panel': "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.fragment), std::string::npos) << c.what << ": " << errors[0];
    }
}

TEST_F(SpriteAssetTest, MissingOrBrokenPicturesAreNoneAndLogged) {
    assets.Write("resources/UI/Broken.png", "\x89PNG\r\n\x1a\n garbage");
    EXPECT_FALSE(Resources::Load<Sprite>("UI/Missing"));
    EXPECT_FALSE(Resources::Load<Sprite>("UI/Broken"));
    EXPECT_FALSE(Resources::Load<Texture2D>("../outside"));
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 3u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("no picture named \"UI/Missing\""), std::string::npos);
    EXPECT_NE(errors[1].find("Image 'UI/Broken' refused"), std::string::npos);
    EXPECT_NE(errors[2].find("refused resource name"), std::string::npos);

    Ref<Texture2D> white = Resources::Load<Texture2D>("Solid/white");
    ASSERT_TRUE(white);
    EXPECT_EQ(Color32(white->GetPixel(0, 0)), Color32(255, 255, 255, 255));
}

}  // namespace
}  // namespace image_test
