// The software renderer against the scene model: what each camera and
// canvas must put where, read back from the offscreen frame.

#include <cmath>

#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/ImmediateGui.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/present/FontCache.h"
#include "engine/present/FrameRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Alpha is left out; the tests compare colours as they end up on screen.
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << c.r << "," << c.g << "," << c.b;
}

// A test builds its scene with the Make helpers, calls Render and samples the frame with At.
// Meshes and materials are kept in vectors here because the components are handed raw pointers to
// them. Screen positions in the tests assume a frame of 1280 by 720.
class FrameRendererTest : public ui_test::UiFixture {
protected:
    FrameRendererTest() { engine::RenderSystem::Install(world()); }

    // A screen point (origin bottom left) of the last frame.
    Rgb At(float x, float y) const {
        const engine::PixelTarget p = frame_.pixels();
        // Row 0 of the target is the top, so y is flipped: in a frame 720 high, y = 100 reads row
        // 619. Fractions are cut off, so 240.5 reads column 240.
        const int px = static_cast<int>(x), py = p.height - 1 - static_cast<int>(y);
        // Red sits in the lowest byte, then green, then blue: 0x00FF0000 reads as {0, 0, 255}.
        const uint32_t c = p.At(px, py);
        return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF)};
    }
    void Render() {
        // The world advances one step before the frame is drawn, which counts wherever a test
        // depends on the number of steps.
        Step();
        frame_.Render(&fonts_);
    }
    engine::Camera* MakeCamera(Vector3 at, bool ortho, Color background, float depth = 0) {
        auto* go = engine::GameObject::Create("Camera");
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographic = ortho;
        // Clearing to a solid colour means that a pixel nothing covers reads back as exactly the
        // background.
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = background;
        cam->depth = depth;
        return cam;
    }
    engine::MeshRenderer* MakeMesh(const char* mesh, Vector3 at, Vector3 scale, Color color) {
        auto* go = engine::GameObject::Create(mesh);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(scale);
        meshes_.push_back(Mesh::CreatePrimitive(mesh));
        go->AddComponent<engine::MeshFilter>()->sharedMesh = meshes_.back().get();
        auto* r = go->AddComponent<engine::MeshRenderer>();
        // A material per mesh, so that setting the colour of one does not tint the others.
        materials_.push_back(std::make_unique<engine::Material>());
        materials_.back()->SetColor(color);
        r->SetSharedMaterial(materials_.back().get());
        return r;
    }
    engine::Image* MakeImage(engine::Transform* parent, Vector2 at, Vector2 size, Color color) {
        auto* rt = MakeRect("Image", parent, at, size);
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }

    using Mesh = engine::Mesh;
    engine::FontCache fonts_;
    engine::FrameRenderer frame_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<std::unique_ptr<engine::Material>> materials_;
};

TEST_F(FrameRendererTest, CamerasDrawByDepthIntoTheirViewports) {
    engine::Camera* back = MakeCamera({0, 0, -10}, true, Color(0, 0, 1, 1), 0);
    engine::Camera* inset = MakeCamera({0, 0, -10}, true, Color(0, 1, 0, 1), 1);
    // The upper right quarter: x from 640 and y from 360. The sample at (1000, 600) lies inside
    // it, while (600, 600) is just left of it and still shows the blue camera.
    inset->rect = engine::Rect(0.5f, 0.5f, 0.5f, 0.5f);
    // Drawn first despite being made last: a lower depth.
    MakeCamera({0, 0, -10}, true, Color(1, 0, 0, 1), -1);
    (void)back;
    Render();
    EXPECT_EQ(At(100, 100), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(1000, 600), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(600, 600), (Rgb{0, 0, 255}));
}

TEST_F(FrameRendererTest, NearerSurfacesHideFartherOnesInEitherProjection) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        engine::Camera* cam = MakeCamera({0, 0, -10}, ortho, Color(0, 0, 0, 1));
        // Made near first, so only depth keeps it in front.
        engine::MeshRenderer* nearBox = MakeMesh("Box", {0, 0, -2}, {2, 2, 2}, Color(1, 0, 0, 1));
        engine::MeshRenderer* farBox = MakeMesh("Box", {0.5f, 0, 2}, {4, 4, 4}, Color(0, 1, 0, 1));
        Render();
        const Vector3 centre = cam->WorldToScreenPoint({0, 0, -3});
        const Rgb c = At(centre.x, centre.y);
        // Lighting shades the surface, so the box's own channel has just a lower bound, while the
        // other channel must be exactly zero for the far box to be hidden.
        EXPECT_GT(c.r, 90);
        EXPECT_EQ(c.g, 0);
        // The big box shows beside the small one, lit but never black.
        const Vector3 side = cam->WorldToScreenPoint({2.0f, 0, 0});
        EXPECT_GT(At(side.x, side.y).g, 90);
        // Removed at once, so the next projection starts from an empty scene instead of drawing
        // over this round's camera and boxes.
        engine::GameObject::DestroyImmediate(cam->gameObject());
        engine::GameObject::DestroyImmediate(nearBox->gameObject());
        engine::GameObject::DestroyImmediate(farBox->gameObject());
    }
}

TEST_F(FrameRendererTest, GeometryCrossingTheNearPlaneIsCutNotLost) {
    MakeCamera({0, 0, -10}, false, Color(0, 0, 0, 1));
    // A long floor from behind the camera to far ahead.
    MakeMesh("Box", {0, -2, 0}, {6, 0.2f, 60}, Color(1, 1, 1, 1));
    // The camera stands at z = -10 and the floor begins well behind it, where a corner has no
    // usable screen position. Dropping the triangles that own such corners would lose the floor,
    // so they have to be cut at the near plane.
    Render();
    // Under the camera's feet and out towards the horizon.
    EXPECT_GT(At(640, 5).r, 60);
    EXPECT_GT(At(640, 300).r, 60);
    EXPECT_EQ(At(640, 600), (Rgb{0, 0, 0}));
}

TEST_F(FrameRendererTest, ParticlesShowAsFadingSpritesWhereTheirEmitterSentThem) {
    engine::Camera* cam = MakeCamera({0, 0, -10}, true, Color(0, 0, 0, 1));
    auto* emitter = engine::GameObject::Create("Sparks");
    emitter->transform()->SetPosition({0, -2, 0});
    auto* ps = emitter->AddComponent<engine::ParticleSystem>();
    // With no steady emission, the single particle from Emit(1) is the one to look for.
    ps->emission.rateOverTime = 0.0f;
    ps->main.startSpeed = 1.0f;
    ps->main.startSize = 0.5f;
    ps->main.startLifetime = 4.0f;
    ps->Emit(1);
    // Render steps once more, which makes 60 steps before the frame is read.
    for (int i = 0; i < 59; ++i) Step();
    Render();
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& particle = ps->particles().front();
    const Vector3 at = cam->WorldToScreenPoint(Vector3(0, -2, 0) + ps->LocalPosition(particle));
    // A quarter of its life gone: three quarters of its colour over black.
    const int expected = static_cast<int>(255.0f * (1.0f - particle.age / 4.0f) + 0.5f);
    // At an age of 1 the expected red is 255 * 0.75 + 0.5 = 191.75, cut to 191; the margin of 2
    // allows for rounding on the way to the pixel.
    EXPECT_NEAR(At(at.x, at.y).r, expected, 2);
    EXPECT_EQ(At(at.x + 40.0f, at.y), (Rgb{0, 0, 0})) << "a sprite of half a unit";
    // The emitter itself is not drawn, and a particle past its life is gone.
    const Vector3 origin = cam->WorldToScreenPoint({0, -2, 0});
    EXPECT_EQ(At(origin.x, origin.y), (Rgb{0, 0, 0}));
    // From here on the particle reference must not be used, as the particle expires during these
    // steps. The screen position in at is a copy taken while it was alive.
    for (int i = 0; i < 200; ++i) Step();
    Render();
    EXPECT_EQ(At(at.x, at.y), (Rgb{0, 0, 0}));
}

TEST_F(FrameRendererTest, VerticesFarBeyondTheScreenAreCutNotCast) {
    MakeCamera({0, 0, -10}, true, Color(0, 0, 0, 1));
    // At this scale the projected corners are far beyond the range of int, and converting such a
    // float is undefined behaviour in C++. Samples near both screen edges show that the bar was
    // clipped to the full width instead.
    MakeMesh("Box", {0, 0, 0}, {1e30f, 1.0f, 1.0f}, Color(1, 0, 0, 1));
    Render();
    EXPECT_GT(At(5, 360).r, 90);
    EXPECT_GT(At(1275, 360).r, 90);
}

TEST_F(FrameRendererTest, MaterialTexturesAndTargetTextures) {
    engine::Texture2D checker(2, 1);
    // Red on the left and blue on the right, so a mirrored or misplaced texture would swap the two
    // samples below.
    checker.SetPixel(0, 0, Color(1, 0, 0, 1));
    checker.SetPixel(1, 0, Color(0, 0, 1, 1));
    engine::Camera* cam = MakeCamera({0, 0, -10}, true, Color(0, 0, 0, 1));
    engine::MeshRenderer* quad = MakeMesh("Quad", {0, 0, 0}, {8, 8, 1}, Color(1, 1, 1, 1));
    quad->sharedMaterial()->SetMainTexture(&checker);
    // A second camera draws the same quad into a small texture.
    engine::Texture2D target(64, 32);
    engine::Camera* mini = MakeCamera({0, 0, -10}, true, Color(0, 0, 0, 1));
    // This camera draws into the texture and not onto the screen, so it does not disturb the
    // samples taken from the first camera.
    mini->targetTexture = &target;
    Render();
    const Vector3 left = cam->WorldToScreenPoint({-2, 0, 0});
    const Vector3 right = cam->WorldToScreenPoint({2, 0, 0});
    const Rgb l = At(left.x, left.y), r = At(right.x, right.y);
    EXPECT_TRUE(l.r > 90 && l.b == 0) << l;
    EXPECT_TRUE(r.b > 90 && r.r == 0) << r;
    EXPECT_GT(target.applyCount(), 0);
    // The quad is centred in the 64 pixel wide target, so its halves meet at x = 32: pixel 28
    // falls in the red half and 36 in the blue.
    EXPECT_GT(target.GetPixel(28, 16).r, 0.3f);
    EXPECT_GT(target.GetPixel(36, 16).b, 0.3f);
}

TEST_F(FrameRendererTest, SlicedImagesKeepTheirBordersAndSweepsFillTheirShare) {
    engine::Canvas* canvas = MakeCanvas();
    // A 3x3 sprite: a red ring around a white middle, one pixel of border.
    engine::Texture2D tex(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            tex.SetPixel(x, y, x == 1 && y == 1 ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1));
    auto sprite = engine::Sprite::Create(&tex, engine::Rect(0, 0, 3, 3), {0.5f, 0.5f}, 100.0f,
                                         engine::Vector4(1, 1, 1, 1));
    engine::Image* sliced = MakeImage(canvas->transform(), {-300, 0}, {200, 100}, Color(1, 1, 1, 1));
    sliced->SetSprite(sprite.get());
    sliced->SetType(engine::Image::Type::Sliced);
    engine::Image* sweep = MakeImage(canvas->transform(), {300, 0}, {200, 200}, Color(0, 1, 0, 1));
    sweep->SetType(engine::Image::Type::Filled);
    sweep->SetFillMethod(engine::Image::FillMethod::Radial360);
    sweep->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
    sweep->SetFillAmount(0.25f);
    Render();
    // The border stays one unit wide; the middle stretches.
    const float sx = 640 - 300, sy = 360;
    // The image is 200 wide around x = 340 and so starts at 240. The first sample reads column
    // 240, inside the one-unit border, and the next reads 245, already white. Plain stretching
    // would make the border 200 / 3, about 67 units wide, and leave both red.
    EXPECT_EQ(At(sx - 99.5f, sy), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(sx - 95, sy), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(sx + 90, sy + 40), (Rgb{255, 255, 255}));
    // A quarter, clockwise from the top: the upper right only.
    const float cx = 640 + 300, cy = 360;
    EXPECT_EQ(At(cx + 50, cy + 50), (Rgb{0, 255, 0}));
    // There is no camera in this scene, so whatever the images leave uncovered reads black.
    EXPECT_EQ(At(cx - 50, cy + 50), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(cx + 50, cy - 50), (Rgb{0, 0, 0}));
}

TEST_F(FrameRendererTest, ScrollViewsClipTheirContentForDrawingAndForHits) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* view = MakeImage(canvas->transform(), {0, 0}, {200, 200}, Color(0, 0, 1, 1));
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::Image* item = MakeImage(view->transform(), {0, 0}, {100, 400}, Color(1, 0, 1, 1));
    scroll->SetContent(item->rectTransform());
    auto* es = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Render();
    EXPECT_EQ(At(640, 360), (Rgb{255, 0, 255}));
    // The view covers y from 260 to 460 and the item from 160 to 560, so y = 510 is on the item
    // but outside the view, and must be cut.
    EXPECT_EQ(At(640, 360 + 150), (Rgb{0, 0, 0}));
    // What is cut off cannot be hit either.
    EXPECT_EQ(es->Raycast({640, 360}), item->gameObject());
    EXPECT_EQ(es->Raycast({640, 360 + 150}), nullptr);
}

TEST_F(FrameRendererTest, TextFollowsItsLayoutAndAMissingFontIsOneLoggedLine) {
    engine::Canvas* canvas = MakeCanvas();
    auto* rt = MakeRect("Label", canvas->transform(), {0, 0}, {400, 100});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(40);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Wrapped by the layout into two lines: "WWWW" and "WW".
    text->SetText("WWWWWWWWWWWWWWWWWWWW WW");
    // The areas sampled below hold for two lines only, so another line count ends the test here.
    ASSERT_EQ(text->GetLines().size(), 2u);
    Render();
    // Counts bright pixels in a rectangle whose upper ends are excluded. Glyph shapes depend on
    // the font, so the tests ask for amounts of ink rather than for exact pixels.
    auto inked = [&](float x0, float x1, float y0, float y1) {
        int n = 0;
        for (float y = y0; y < y1; y += 1)
            for (float x = x0; x < x1; x += 1) n += At(x, y).r > 128 ? 1 : 0;
        return n;
    };
    // Line two holds two glyphs from the left edge, each 20 units wide.
    EXPECT_GT(inked(440, 480, 320, 360), 50);
    // The rest of the second line must be empty, which also shows that the text is aligned left
    // and not centred.
    EXPECT_EQ(inked(490, 840, 320, 360), 0);
    EXPECT_GT(inked(440, 840, 360, 400), 400);

    engine::FontSettings missing;
    missing.regular = "/nonexistent/font.ttf";
    engine::FontCache broken(missing);
    // Stepped by hand, because the fixture's Render would draw with the working font cache.
    Step();
    frame_.Render(&broken);
    // Drawn twice with the same cache: the missing font must be logged by the first frame and not
    // again by the second.
    frame_.Render(&broken);
    EXPECT_EQ(log().Count("Text: no font at /nonexistent/font.ttf (Couldn't open /nonexistent/font.ttf); text is not drawn"), 1);
    EXPECT_EQ(inked(440, 840, 320, 400), 0);
}

TEST_F(FrameRendererTest, ImmediateDrawsGoOverTheCanvasesByDepth) {
    engine::Canvas* canvas = MakeCanvas();
    // Covers the whole screen in blue, so any other colour proves that an immediate draw landed on
    // top of the canvas.
    MakeImage(canvas->transform(), {0, 0}, {1280, 720}, Color(0, 0, 1, 1));
    auto* owner = engine::GameObject::Create("Fader")->AddComponent<engine::MonoBehaviour>();
    engine::Texture2D white(1, 1);
    // A white texture takes on the colour given to SetColor unchanged.
    white.SetPixel(0, 0, Color(1, 1, 1, 1));
    engine::Texture2D* w = &white;
    engine::ImmediateGui::Get()->AddHandler(owner, [w] {
        engine::ImmediateGui::SetDepth(0);
        engine::ImmediateGui::SetColor(Color(1, 0, 0, 1));
        engine::ImmediateGui::DrawTexture(engine::Rect(10, 10, 100, 100), w);
        // Issued later but deeper: drawn under the red one.
        engine::ImmediateGui::SetDepth(5);
        engine::ImmediateGui::SetColor(Color(0, 1, 0, 1));
        engine::ImmediateGui::DrawTexture(engine::Rect(60, 10, 100, 100), w);
    });
    Render();
    // Rects run from the top left.
    EXPECT_EQ(At(30, 720 - 30), (Rgb{255, 0, 0}));
    // The red rect spans x from 10 to 110 and the green one from 60 to 160. At x = 80 both cover
    // the pixel and the lower depth wins, although green was issued last; at x = 140 there is just
    // green.
    EXPECT_EQ(At(80, 720 - 30), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(140, 720 - 30), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(30, 720 - 200), (Rgb{0, 0, 255}));
}

}  // namespace
