// Pictures of the game's own screens: the executable runs to a chosen frame
// of a scene and writes its last frame; the same run held in this process
// says where each thing must show.

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/CarParkGameRule.h"
#include "game/level/CarParkUICtrl.h"
#include "game/shell/GameRuntime.h"
#include "support/PictureChecks.h"
#include "support/PngFile.h"
#include "support/ProcessRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Picture;
using testing_support::PixelAt;
using testing_support::Rgb;

// Clamps each channel to 0..1 and rounds it to a byte, so 0.5 becomes 128 and 1.2 becomes 255.
// Alpha is dropped.
Rgb ToRgb(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

// Holds the same scene twice: picture_ is what the executable drew and model_ is the game run in
// this process. Tests take the expected rectangles and colours from the model's objects and look
// for them in the picture. Take fills both, so it comes before Find and CountInk.
class GamePictureTest : public ::testing::Test {
protected:
    // Both runs use the fixed step and the same frame count, which is what makes the picture
    // comparable with the model.
    void Take(const std::string& scene, int frames) {
        // The scene and the process id keep test processes running side by side out of each
        // other's files.
        dir_ = fs::temp_directory_path() /
               ("parking-game-picture-" + scene + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path shot = dir_ / "shot.png";
        const auto run = testsupport::RunCommand(
            std::string(PARKING_BINARY) + " --headless --fixed-step --frames " +
            std::to_string(frames) + " --scene " + scene + " --data " + (dir_ / "data").string() +
            " --screenshot " + shot.string());
        ASSERT_EQ(run.status, 0) << run.output;
        picture_ = testing_support::ReadPng(shot.string());
        ASSERT_EQ(picture_.width, 1280) << run.output;
        ASSERT_EQ(picture_.height, 720);
        // An empty picture would satisfy a check for no stray ink, so it is caught here by its
        // small number of distinct colours.
        EXPECT_GT(testing_support::SampledColours(picture_), 6u) << "a blank picture";

        GameRuntimeSettings settings;
        settings.assetsDir = PARKING_ASSETS_DIR;
        // The model gets its own directory, so it starts from an empty store as the executable did
        // and not from what that run saved.
        settings.dataDir = (dir_ / "model").string();
        settings.fixedStep = true;
        settings.startScene = scene;
        model_ = std::make_unique<GameRuntime>(settings);
        ASSERT_TRUE(model_->Start());
        model_->Run(frames);
    }
    void TearDown() override {
        // The model goes first because its data directory lies inside the one being removed.
        model_.reset();
        fs::remove_all(dir_);
    }

    // Returns the first T in the model's world, limited to objects called objectName when a name
    // is given. A miss records a failure and returns null, so callers still assert the result
    // before using it.
    template <class T>
    T* Find(const char* objectName = nullptr) {
        for (engine::GameObject* go : model_->world().GameObjects(false)) {
            if (objectName && go->name() != objectName) continue;
            if (T* c = go->GetComponent<T>()) return c;
        }
        ADD_FAILURE() << "nothing of that kind" << (objectName ? std::string(" on ") + objectName : "");
        return nullptr;
    }

    // Pixels near `ink` inside `rect`, and outside it within `margin`.
    struct InkCount {
        int inside = 0, outside = 0;
    };
    // Counts the pixels within tolerance of ink, split by whether they lie in rect. Anything
    // farther out than margin is skipped: with a margin of 80, a matching pixel 100 units left of
    // the rect counts as neither.
    InkCount CountInk(const engine::Rect& rect, Rgb ink, int tolerance, float margin) const {
        InkCount n;
        for (int py = 0; py < picture_.height; ++py) {
            for (int px = 0; px < picture_.width; ++px) {
                // The rects are in screen coordinates, so each pixel's column and row are
                // converted before they are compared.
                const float x = testing_support::ScreenX(px), y = testing_support::ScreenY(picture_, py);
                if (x < rect.xMin() - margin || x > rect.xMax() + margin || y < rect.yMin() - margin ||
                    y > rect.yMax() + margin)
                    continue;
                const uint8_t* c = picture_.At(px, py);
                if (!testing_support::Near({c[0], c[1], c[2]}, ink, tolerance)) continue;
                if (rect.Contains(engine::Vector2(x, y))) ++n.inside;
                else ++n.outside;
            }
        }
        return n;
    }

    fs::path dir_;
    Picture picture_;
    std::unique_ptr<GameRuntime> model_;
};

TEST_F(GamePictureTest, TheTitleScreenInksItsTitleOnlyInsideTheTitleRect) {
    Take("Cover", 60);
    const engine::Text* title = Find<engine::Text>("Title");
    ASSERT_TRUE(title);
    const engine::Rect rect = testing_support::ScreenRectOf(*title->rectTransform());
    // The margin of 80 is wide enough to notice glyphs spilling out of the rect, while things of
    // the same colour farther away do not count.
    const InkCount ink = CountInk(rect, ToRgb(title->GetRenderColor()), 24, 80.0f);
    EXPECT_GT(ink.inside, 1500);
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(GamePictureTest, TheGarageInksItsTitleInsideTheTitleRect) {
    Take("Garage", 60);
    const engine::Text* title = Find<engine::Text>("Title");
    ASSERT_TRUE(title);
    const engine::Rect rect = testing_support::ScreenRectOf(*title->rectTransform());
    // Only the inside count matters here, so no margin is searched.
    EXPECT_GT(CountInk(rect, ToRgb(title->GetRenderColor()), 24, 0.0f).inside, 500);
}

// Past the start lights, the vehicle stands on the road under the follow
// camera and the HUD shows its gauges.
TEST_F(GamePictureTest, ALevelShowsTheFuelBarAndTheVehicleWhereTheModelPutsThem) {
    Take("ingame", 420);
    const CarParkUICtrl* hud = Find<CarParkUICtrl>();
    ASSERT_TRUE(hud);
    const engine::Image* gas = hud->gasBar.Get();
    ASSERT_TRUE(gas);
    const engine::Rect bar = testing_support::ScreenRectOf(*gas->rectTransform());
    // A Filled image draws only its fillAmount share, while other types cover the whole rect.
    const float fill = gas->type() == engine::Image::Type::Filled ? gas->fillAmount() : 1.0f;
    // Keeps the point sampled below at least a tenth of the bar's width from its left edge.
    ASSERT_GT(fill, 0.2f);
    // Samples the middle of the filled part: a bar at x 100, 200 wide and 0.6 full is read at x
    // 160.
    EXPECT_TRUE(testing_support::Is(PixelAt(picture_, bar.x + bar.width * fill * 0.5f, bar.center().y),
                                    ToRgb(gas->GetRenderColor()), "fuel bar", 4));

    const CarParkGameRule* rule = Find<CarParkGameRule>();
    ASSERT_TRUE(rule);
    engine::GameObject* vehicle = rule->player.Get();
    ASSERT_TRUE(vehicle);
    // This is the model's camera, advanced by the same number of frames as the picture.
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    bool any = false;
    engine::Bounds bounds;
    for (engine::Renderer* r : vehicle->GetComponentsInChildren<engine::Renderer>()) {
        // The first renderer sets the box and the others grow it, so the default value of bounds
        // never enters the result.
        if (!any) bounds = r->bounds();
        else bounds.Encapsulate(r->bounds());
        any = true;
    }
    ASSERT_TRUE(any);
    const engine::Rect seen = testing_support::ProjectedRect(bounds, *camera);
    // The paint is red, lit between the ambient floor and full light.
    int inside = 0, beside = 0;
    // Scans the full width of the rows the vehicle should cover, so paint drawn too far left or
    // right is found as well.
    for (int py = 0; py < picture_.height; ++py) {
        for (int px = 0; px < picture_.width; ++px) {
            const float x = testing_support::ScreenX(px), y = testing_support::ScreenY(picture_, py);
            if (y < seen.yMin() || y > seen.yMax()) continue;
            const uint8_t* c = picture_.At(px, py);
            // Red must reach 60 and exceed three times both green and blue: (120, 30, 35) counts,
            // while (120, 45, 30) does not because 3 * 45 is 135.
            const bool paint = c[0] >= 60 && c[0] > 3 * c[1] && c[0] > 3 * c[2];
            if (!paint) continue;
            if (x >= seen.xMin() && x <= seen.xMax()) ++inside;
            else if (x < seen.xMin() - 3.0f || x > seen.xMax() + 3.0f) ++beside;
        }
    }
    // The first check shows that the vehicle is drawn where the model has it, the second that no
    // paint lies to either side.
    EXPECT_GT(inside, 2000);
    EXPECT_EQ(beside, 0);
}

}  // namespace
