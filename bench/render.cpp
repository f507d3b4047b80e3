// Drawing cost through the software renderer at 1280 x 720: a level-like
// frame (a side-view camera over a vehicle and 200 level shapes, a minimap
// camera, the HUD canvas) and a menu frame (a backdrop camera and a canvas
// of panels, buttons and labels). And the render system's bookkeeping in a
// large scene: 20,000 renderers switched off and on.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/Shuffled.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/present/FontCache.h"
#include "engine/present/FrameRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EngineUiTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Scene builder shared by the two frame benchmarks. It owns the meshes and materials, while the
// components are given raw pointers to them, so both must outlive any Render call.
struct Stage {
    testing_support::TestWorld test;
    FontCache fonts;
    FrameRenderer frame;
    std::vector<std::unique_ptr<Mesh>> meshes;
    // Held through unique_ptr so that growth of the vector moves the pointers and not the
    // materials; the addresses already given to renderers stay valid.
    std::vector<std::unique_ptr<Material>> materials;
    Canvas* canvas = nullptr;

    Stage() {
        RegisterEngineUiTypes(test.world().types());
        RenderSystem::Install(test.world());
        // The order is the index that AddShape takes: 0 Box, 1 Cylinder, 2 Sphere, 3 Wheel, 4
        // Quad. Inserting a name in the middle would change the shapes in both frames.
        for (const char* name : {"Box", "Cylinder", "Sphere", "Wheel", "Quad"})
            meshes.push_back(Mesh::CreatePrimitive(name));
        auto* light = GameObject::Create("Light");
        light->transform()->SetLocalEulerAngles({50, -30, 0});
        light->AddComponent<Light>();
        // AddImage and AddText parent their objects to this canvas, so it has to exist before
        // either is called.
        canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    }
    Camera* AddCamera(Vector3 at, Vector3 euler, bool ortho, float depth) {
        auto* go = GameObject::Create("Camera");
        go->transform()->SetPosition(at);
        go->transform()->SetLocalEulerAngles(euler);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = ortho;
        cam->orthographicSize = 20;
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->depth = depth;
        return cam;
    }
    // `mesh` must be 0 to 4, as the index is not checked. Each shape gets a material of its own,
    // even when colours match, so the level frame carries as many materials as shapes: ground, 200
    // along the road, 2 for the body and cabin and 4 wheels, 207 in all.
    void AddShape(int mesh, Vector3 at, Vector3 scale, Color color) {
        auto* go = GameObject::Create("Shape");
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(scale);
        go->AddComponent<MeshFilter>()->sharedMesh = meshes[static_cast<size_t>(mesh)].get();
        materials.push_back(std::make_unique<Material>());
        materials.back()->SetColor(color);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(materials.back().get());
    }
    Image* AddImage(Vector2 at, Vector2 size, Color color) {
        auto* go = GameObject::Create<RectTransform>("Image");
        // The cast holds because the object was created with a RectTransform as its transform. The
        // parent is set before size and position, so both are given to a rect already under the
        // canvas.
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetParent(canvas->transform(), false);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        auto* image = go->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    void AddText(Vector2 at, Vector2 size, const std::string& s, int fontSize) {
        auto* go = GameObject::Create<RectTransform>("Text");
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetParent(canvas->transform(), false);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        auto* text = go->AddComponent<Text>();
        text->SetText(s);
        text->SetFontSize(fontSize);
        text->SetAlignment(TextAnchor::MiddleCenter);
    }
};

void BM_LevelFrame(benchmark::State& state) {
    Stage s;
    s.AddCamera({0, 6, -22}, {12, 0, 0}, false, 0);
    Camera* minimap = s.AddCamera({0, 40, 0}, {90, 0, 0}, true, 1);
    // Full width and 0.15 of the height: at 1280 x 720 a strip of 1280 x 108 pixels, so the scene
    // is drawn a second time into a small area.
    minimap->rect = Rect(0.0f, 0.85f, 1.0f, 0.15f);
    // The level: ground, then 200 shapes along the road.
    s.AddShape(0, {0, -0.5f, 0}, {200, 1, 30}, Color(0.35f, 0.4f, 0.35f, 1));
    // The cycles of 3, 4, 5 and 7 repeat together only after 420 shapes, so no two of the 200
    // share the same mix of mesh, lane, height and colour. For i = 7: a cylinder at x = -93, y =
    // 1.1, z = 6, scaled 4 high, with red 0.2 and blue 0.6.
    for (int i = 0; i < 200; ++i) {
        const float x = -100.0f + static_cast<float>(i);
        const float z = (i % 4) * 4.0f - 6.0f;
        s.AddShape(i % 3, {x, 0.5f + (i % 5) * 0.3f, z}, {0.8f, 1.0f + (i % 4), 0.8f},
                   Color(0.2f + (i % 7) * 0.1f, 0.5f, 0.8f - (i % 5) * 0.1f, 1));
    }
    // The vehicle: body, cabin, four wheels.
    s.AddShape(0, {0, 1, 0}, {4, 1, 2}, Color(0.9f, 0.2f, 0.1f, 1));
    s.AddShape(0, {-0.3f, 1.8f, 0}, {2, 0.8f, 1.8f}, Color(0.8f, 0.8f, 0.9f, 1));
    // The high half of `w` picks the end and its parity the side: w = 0 and 1 sit at x = -1.4, 2
    // and 3 at x = 1.4, with z going 1, -1, 1, -1.
    for (int w = 0; w < 4; ++w)
        s.AddShape(3, {w < 2 ? -1.4f : 1.4f, 0.5f, w % 2 ? -1.0f : 1.0f}, {1, 1, 1},
                   Color(0.1f, 0.1f, 0.1f, 1));
    // The HUD: fuel bar, timer, coins, pause, pedals.
    Image* fuel = s.AddImage({-450, 300}, {300, 30}, Color(0.1f, 0.9f, 0.2f, 1));
    fuel->SetType(Image::Type::Filled);
    fuel->SetFillMethod(Image::FillMethod::Horizontal);
    // 0.7 of a bar 300 wide leaves 210 filled, so the partial-fill path is measured as well as
    // plain rectangles.
    fuel->SetFillAmount(0.7f);
    // Same centre as the fuel bar but 310 x 40 against 300 x 30, which leaves a margin of 5 on
    // each side. Its alpha of 0.4 makes it a blended rectangle.
    s.AddImage({-450, 300}, {310, 40}, Color(0, 0, 0, 0.4f));
    s.AddText({0, 310}, {300, 60}, "01:25", 48);
    // The colour tag makes this label go through rich text handling, unlike the plain timer beside
    // it.
    s.AddText({480, 310}, {260, 50}, "<color=#ffd000>1250</color>", 36);
    s.AddImage({590, 310}, {70, 70}, Color(1, 1, 1, 0.8f));
    s.AddImage({-520, -250}, {160, 160}, Color(1, 1, 1, 0.5f));
    s.AddImage({520, -250}, {160, 160}, Color(1, 1, 1, 0.5f));
    s.AddImage({360, -270}, {120, 120}, Color(1, 0.3f, 0.3f, 0.6f));
    // One step after everything is built and before timing. The loop then only renders, so each
    // iteration draws the same unchanged scene, with the same FontCache passed every time.
    s.test.Step();
    for (auto _ : state) s.frame.Render(&s.fonts);
    // Read once after the loop; as the scene does not change, the last frame stands for the
    // others.
    state.counters["triangles"] = s.frame.sceneStats().trianglesDrawn;
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
    Stage s;
    s.AddCamera({0, 2, -8}, {10, 0, 0}, false, 0);
    s.AddShape(0, {0, 0.5f, 0}, {4, 1, 2}, Color(0.9f, 0.2f, 0.1f, 1));
    // As large as the 1280 x 720 screen and with alpha 0.6, so it is blended over the whole
    // backdrop instead of hiding it.
    s.AddImage({0, 0}, {1280, 720}, Color(0.1f, 0.2f, 0.4f, 0.6f));
    s.AddText({0, 280}, {800, 100}, "PARKING", 72);
    for (int i = 0; i < 12; ++i) {
        // Four columns 300 apart and three rows 150 apart, using integer division for the row. i =
        // 0 lands at (-450, 120), i = 5 at (-150, -30) and i = 11 at (450, -180).
        const Vector2 at(-450.0f + (i % 4) * 300.0f, 120.0f - (i / 4) * 150.0f);
        s.AddImage(at, {260, 120}, Color(1, 1, 1, 1));
        s.AddText(at, {240, 60}, "Level " + std::to_string(i + 1), 30);
    }
    s.AddImage({-560, -300}, {100, 80}, Color(1, 0.8f, 0.2f, 1));
    s.AddImage({560, -300}, {100, 80}, Color(1, 0.8f, 0.2f, 1));
    s.test.Step();
    for (auto _ : state) s.frame.Render(&s.fonts);
    // For comparison, this function adds 28 graphics to the canvas: 15 images (panel, 12 buttons,
    // 2 corner ones) and 13 texts (title and 12 labels).
    state.counters["graphics"] = s.frame.graphicsDrawn();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

// Switched off in a shuffled order, so a removal cannot always find its
// entry at one end of the list, then on again.
void BM_DisableEnable20000Renderers(benchmark::State& state) {
    testing_support::TestWorld test;
    // Installed before any renderer is created. The renderers get no mesh filter or material and
    // no frame is drawn, so the loop measures the switching alone.
    RenderSystem::Install(test.world());
    constexpr int kCount = 20000;
    std::vector<MeshRenderer*> renderers;
    renderers.reserve(kCount);
    for (int i = 0; i < kCount; ++i)
        renderers.push_back(GameObject::Create("Shape")->AddComponent<MeshRenderer>());
    // Shuffled once, outside the timing, so every iteration makes the same sequence of calls.
    const std::vector<MeshRenderer*> order = bench_support::Shuffled(renderers);
    for (auto _ : state) {
        for (MeshRenderer* r : order) r->SetEnabled(false);
        // Back on in creation order. Every renderer is enabled again when the iteration ends, so
        // the next one starts with all 20,000 to switch off.
        for (MeshRenderer* r : renderers) r->SetEnabled(true);
    }
    // Each renderer counts twice, once off and once on: 40,000 items per iteration, so an
    // iteration of 4 ms would show as 10 million items per second.
    state.SetItemsProcessed(state.iterations() * kCount * 2);
}
BENCHMARK(BM_DisableEnable20000Renderers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
