// Layout cost: a vertical layout group of 1,000 children rebuilt from
// scratch, and a frame in which nothing is marked (which must do no
// layout work at all).

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/ui/EngineUiTypes.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// A fixed-size panel with a vertical group and `children` items, laid out once before the
// constructor returns.
struct Scene {
    testing_support::TestWorld test;
    RectTransform* panel = nullptr;
    LayoutElement* first = nullptr;

    explicit Scene(int children) {
        RegisterEngineUiTypes(test.world().types());
        GameObject* go = GameObject::Create<RectTransform>("Panel");
        panel = static_cast<RectTransform*>(go->transform());
        panel->SetSizeDelta({400, 1000});
        auto* group = go->AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(2);
        group->SetPadding({4, 4, 4, 4});
        group->SetChildForceExpandHeight(false);
        for (int i = 0; i < children; ++i) {
            GameObject* child = GameObject::Create<RectTransform>("Item");
            child->transform()->SetParent(panel, false);
            auto* e = child->AddComponent<LayoutElement>();
            // For 1000 items the preferred heights, 999 gaps of 2 and padding of 4 at both ends
            // add up to 20000 + 1998 + 8 = 22006, far beyond the panel's height of 1000.
            e->SetPreferredHeight(20);
            // Stays null when `children` is 0, so BM_VerticalGroupRebuild, which dereferences it,
            // needs at least one child.
            if (!first) first = e;
        }
        // Lets a frame handle the layout work caused by building the scene;
        // BM_FrameWithNothingDirty depends on starting with none left over.
        test.Step();
    }
};

void BM_VerticalGroupRebuild(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    // Equals the height the items were built with, so the first iteration already changes it: 21,
    // 20, 21 and so on.
    float h = 20;
    for (auto _ : state) {
        // A changed child forces a real relayout of every child.
        h = h == 20 ? 21 : 20;
        scene.first->SetPreferredHeight(h);
        LayoutRebuilder::ForceRebuildLayoutImmediate(scene.panel);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VerticalGroupRebuild)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithNothingDirty(benchmark::State& state) {
    Scene scene(1000);
    UiSystem* ui = UiSystem::Get();
    // Taken after the scene has settled, so only rebuilds made by the timed passes count.
    const uint64_t before = ui->layoutRebuildCount();
    for (auto _ : state) {
        ui->FramePass();
    }
    // Checked after the loop, so a single rebuild in any pass turns the whole result into an
    // error.
    if (ui->layoutRebuildCount() != before) state.SkipWithError("a clean frame rebuilt layout");
    state.counters["rebuilds"] = static_cast<double>(ui->layoutRebuildCount() - before);
}
BENCHMARK(BM_FrameWithNothingDirty)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
