// Pictures of the real game executable, checked against the scene model:
// the same scene loaded in this process says where each thing must show.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/GameRuntime.h"
#include "support/PictureChecks.h"
#include "support/PngFile.h"
#include "support/ProcessRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Is;
using testing_support::Picture;
using testing_support::PixelAt;
using testing_support::Rgb;

const fs::path kFixture = fs::path(PARKING_SOURCE_DIR) / "tests/app/fixtures/picture";

using testsupport::ProcessRun;
using testsupport::RunCommand;

fs::path Fresh(const char* name) {
    auto dir = fs::temp_directory_path() /
               (std::string("parking-picture-") + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Screen rect of a UI object in the model.
engine::Rect ScreenRect(engine::World& world, const char* name) {
    for (engine::GameObject* go : world.GameObjects(false)) {
        if (go->name() != name) continue;
        if (const auto* rt = dynamic_cast<const engine::RectTransform*>(go->transform()))
            return testing_support::ScreenRectOf(*rt);
    }
    ADD_FAILURE() << "no UI object " << name;
    return {};
}

// The renderer's bounds through the main camera.
engine::Rect ProjectedBounds(engine::World& world, const char* name) {
    for (engine::GameObject* go : world.GameObjects(false)) {
        if (go->name() != name) continue;
        return testing_support::ProjectedRect(go->GetComponent<engine::Renderer>()->bounds(),
                                              *engine::Camera::main());
    }
    ADD_FAILURE() << "no renderer " << name;
    return {};
}

const Rgb kBackground{51, 102, 204};

class ParkingPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = Fresh("shot");
        const fs::path shot = dir_ / "frame.png";
        ProcessRun run = RunCommand(std::string(PARKING_BINARY) + " --headless --fixed-step --frames 3 --data " +
                        (dir_ / "data").string() + " --assets " + kFixture.string() +
                        " --screenshot " + shot.string());
        ASSERT_EQ(run.status, 0) << run.output;
        picture_ = testing_support::ReadPng(shot.string());
        ASSERT_FALSE(picture_.empty()) << run.output;

        GameRuntimeSettings settings;
        settings.assetsDir = kFixture.string();
        settings.dataDir = (dir_ / "model").string();
        settings.fixedStep = true;
        model_ = std::make_unique<GameRuntime>(settings);
        ASSERT_TRUE(model_->Start());
        model_->Run(3);
    }
    void TearDown() override {
        model_.reset();
        fs::remove_all(dir_);
    }

    fs::path dir_;
    Picture picture_;
    std::unique_ptr<GameRuntime> model_;
};

TEST_F(ParkingPictureTest, CanvasGraphicsShowInTheirRects) {
    engine::World& world = model_->world();
    ASSERT_EQ(picture_.width, 1280);
    ASSERT_EQ(picture_.height, 720);

    // The fuel bar is filled from the left to half its width.
    const engine::Rect bar = ScreenRect(world, "FuelBar");
    const float y = bar.center().y;
    EXPECT_TRUE(Is(PixelAt(picture_, bar.x + bar.width * 0.25f, y), {26, 230, 51}, "bar, filled half"));
    EXPECT_TRUE(Is(PixelAt(picture_, bar.x + bar.width * 0.75f, y), kBackground, "bar, empty half"));

    // Half-transparent through its canvas group.
    const engine::Rect patch = ScreenRect(world, "Patch");
    EXPECT_TRUE(Is(PixelAt(picture_, patch.center().x, patch.center().y), {153, 178, 229}, "faded patch"));

    // The scroll view shows its content only inside itself.
    const engine::Rect list = ScreenRect(world, "List");
    const engine::Rect item = ScreenRect(world, "Item");
    ASSERT_GT(item.yMax(), list.yMax() + 20.0f);
    EXPECT_TRUE(Is(PixelAt(picture_, item.center().x, list.center().y), {255, 0, 255}, "item in view"));
    EXPECT_TRUE(Is(PixelAt(picture_, item.center().x, list.yMax() + 10.0f), kBackground, "item past view"));
}

TEST_F(ParkingPictureTest, TitleTextInksOnlyInsideItsRect) {
    const engine::Rect title = ScreenRect(model_->world(), "Title");
    int inside = 0, orange = 0, outside = 0;
    const int margin = 60;
    for (int py = 0; py < picture_.height; ++py) {
        for (int px = 0; px < picture_.width; ++px) {
            const float x = static_cast<float>(px) + 0.5f;
            const float y = static_cast<float>(picture_.height - 1 - py) + 0.5f;
            const bool inRect = title.Contains(engine::Vector2(x, y));
            const bool nearRect = x > title.xMin() - margin && x < title.xMax() + margin &&
                                  y > title.yMin() - margin && y < title.yMax() + margin;
            if (!nearRect) continue;
            const uint8_t* c = picture_.At(px, py);
            const bool ink = (c[0] > 200 && c[1] > 200 && c[2] > 200) ||
                             (c[0] > 200 && c[1] < 120 && c[2] < 60);
            if (!ink) continue;
            if (!inRect) ++outside;
            else ++inside;
            if (inRect && c[0] > 200 && c[1] < 120) ++orange;
        }
    }
    EXPECT_GT(inside, 500);
    // The rich-text colour tag paints its run.
    EXPECT_GT(orange, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(ParkingPictureTest, MeshesShowInsideTheirProjectedBoundsAndTriggersStayHidden) {
    engine::World& world = model_->world();
    const engine::Rect box = ProjectedBounds(world, "RedBox");
    const Rgb centre = PixelAt(picture_, box.center().x, box.center().y);
    EXPECT_GT(centre.r, 100);
    EXPECT_LT(centre.g, 60);
    EXPECT_LT(centre.b, 60);
    // Nothing of the box past its bounds.
    EXPECT_TRUE(Is(PixelAt(picture_, box.xMin() - 4.0f, box.center().y), kBackground, "left of box"));
    EXPECT_TRUE(Is(PixelAt(picture_, box.xMax() + 4.0f, box.center().y), kBackground, "right of box"));
    EXPECT_TRUE(Is(PixelAt(picture_, box.center().x, box.yMax() + 4.0f), kBackground, "above box"));

    // The wheel's hub, its second material (grey 0.3, lit between 40% and
    // full), faces the camera.
    const engine::Rect wheel = ProjectedBounds(world, "Wheel");
    const Rgb hub = PixelAt(picture_, wheel.center().x, wheel.center().y);
    EXPECT_TRUE(hub.r == hub.g && hub.g == hub.b && hub.r >= 30 && hub.r <= 77)
        << hub.r << "," << hub.g << "," << hub.b;

    const engine::Rect trigger = ProjectedBounds(world, "Trigger");
    EXPECT_TRUE(Is(PixelAt(picture_, trigger.center().x, trigger.center().y), kBackground, "trigger"));

    EXPECT_GT(testing_support::SampledColours(picture_), 6u) << "a blank picture";
}

TEST(ParkingHeadlessTest, WithoutADisplayTheGameRunsHeadless) {
    const fs::path dir = Fresh("nodisplay");
    ProcessRun run = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(PARKING_BINARY) +
                    " --frames 10 --data " + dir.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Window: no display; running headless"), std::string::npos)
        << run.output;
    fs::remove_all(dir);
}

TEST(ParkingHeadlessTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const fs::path dir = Fresh("badshot");
    ProcessRun run = RunCommand(std::string(PARKING_BINARY) + " --headless --fixed-step --frames 2 --data " +
                    dir.string() + " --screenshot " + (dir / "missing/folder/x.png").string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("PNG: cannot write"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

}  // namespace

namespace {

// The display stack (D-Bus, X11, Mesa) keeps one-time caches to the end of
// the process, and its frames lack the frame pointers the sanitizer's fast
// unwinder needs, so those leaks cannot be matched by library. Windowed runs
// keep every memory-error check; leaks are checked by the headless runs.
#ifdef __SANITIZE_ADDRESS__
const std::string kWindowedEnv = "ASAN_OPTIONS=detect_leaks=0 ";
#else
const std::string kWindowedEnv;
#endif

}  // namespace

namespace {

// The game in a real window on a virtual X server, its scripted input
// posted as window events: F3 brings up the frame-time overlay.
TEST(ParkingWindowTest, AWindowedRunTakesItsInputThroughTheWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/test.sh installs it)";
    const fs::path dir = Fresh("window");
    {
        std::ofstream script(dir / "input.json");
        script << R"({"frame": 2, "press": "F3"})" << "\n";
    }
    const fs::path shot = dir / "window.png";
    ProcessRun run = RunCommand(kWindowedEnv + "xvfb-run -a -s '-screen 0 1280x720x24' " + std::string(PARKING_BINARY) +
                         " --fixed-step --frames 20 --data " + (dir / "data").string() +
                         " --assets " + kFixture.string() + " --input " +
                         (dir / "input.json").string() + " --screenshot " + shot.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Window: opened at 1280x720"), std::string::npos) << run.output;
    const Picture p = testing_support::ReadPng(shot.string());
    ASSERT_FALSE(p.empty());
    // The overlay's yellow text on its dark box, top left.
    int yellow = 0;
    for (int y = 8; y < 28; ++y)
        for (int x = 8; x < 400; ++x) {
            const uint8_t* c = p.At(x, y);
            if (c[0] > 200 && c[1] > 200 && c[2] < 140) ++yellow;
        }
    EXPECT_GT(yellow, 100);
    fs::remove_all(dir);
}

}  // namespace

namespace {

// A windowed run with SDL's disk driver as the sound card; the loudest
// sample the driver's file holds, or -1 when it holds too little.
float LoudestSampleOf(const fs::path& dir, const std::string& args) {
    const fs::path raw = dir / "speaker.raw";
    ProcessRun run = RunCommand(kWindowedEnv + "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw.string() +
                                " xvfb-run -a " + std::string(PARKING_BINARY) + " --data " +
                                (dir / "data").string() + " " + args);
    EXPECT_EQ(run.status, 0) << run.output;
    std::ifstream in(raw, std::ios::binary);
    std::vector<float> samples;
    float s = 0.0f;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    if (samples.size() <= 4096u) {
        ADD_FAILURE() << "only " << samples.size() << " samples\n" << run.output;
        return -1.0f;
    }
    float loudest = 0.0f;
    for (float v : samples) loudest = std::max(loudest, std::fabs(v));
    return loudest;
}

// The menu music a scene plays ends up as non-silent samples.
TEST(ParkingSoundTest, AWindowedRunPlaysTheMenuMusic) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/test.sh installs it)";
    const fs::path dir = Fresh("sound");
    const fs::path assets = dir / "assets";
    fs::copy(fs::path(PARKING_SOURCE_DIR) / "tests/app/fixtures/music", assets,
             fs::copy_options::recursive);
    fs::copy_file(fs::path(PARKING_ASSETS_DIR) / "resources/Audio/music_cover.wav",
                  assets / "resources/Audio/music_cover.wav");
    const float loudest = LoudestSampleOf(dir, "--frames 60 --assets " + assets.string());
    EXPECT_GT(loudest, 0.05f);
    EXPECT_LE(loudest, 1.0f);
    fs::remove_all(dir);
}

// The game's own level: its playlist and sounds go through the sound
// manager's buses to the same card.
TEST(ParkingSoundTest, AWindowedLevelIsHeard) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/test.sh installs it)";
    const fs::path dir = Fresh("levelsound");
    const float loudest = LoudestSampleOf(dir, "--frames 300 --scene ingame");
    EXPECT_GT(loudest, 0.05f);
    EXPECT_LE(loudest, 1.0f);
    fs::remove_all(dir);
}

}  // namespace
