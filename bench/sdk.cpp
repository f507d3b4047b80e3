// Costs of the SDK layer's hot paths: the hub's per-frame banner decision,
// an analytics event past the start-up hold as the main thread pays for it,
// and the analytics worker writing 10,000 queued events.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "analytics/RecordingAnalyticsClient.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/shell/GameRuntime.h"
#include "sdk/ads/IronSourceAdsManagers.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/hub/SDKBannerAdComponent.h"
#include "sdk/hub/SDKManager.h"
#include "support/WorldFixture.h"

namespace {

// A game world with the hub and a shown banner.
struct SdkWorld {
    SdkWorld() {
        RegisterAllTypes(test.world().types());
        InstallGameServices(test.world(), test.dataDir().string());
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
        hub = SDKManager::Instance();
        screen = engine::GameObject::Create("Screen")->AddComponent<SDKBannerAdComponent>();
        test.Step(0.25f, 60);  // past the start-up hold, the banner loaded and shown
    }
    testing_support::TestWorld test;
    SDKManager* hub = nullptr;
    SDKBannerAdComponent* screen = nullptr;
};

void BM_BannerDecisionPerFrame(benchmark::State& state) {
    SdkWorld w;
    if (!IronSourceAdsManagers::IsInShowingBanner()) state.SkipWithError("the banner is not showing");
    // 0: no special item; 1: a forcing screen is the special item.
    engine::GameObject* special = state.range(0) ? w.screen->gameObject() : nullptr;
    for (auto _ : state) SDKManager::CheckPromotBannerState(special);
}
BENCHMARK(BM_BannerDecisionPerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

void BM_LogEventHitPastTheHold(benchmark::State& state) {
    SdkWorld w;
    for (auto _ : state) AnalyticsEvent::LogEventHit("level complete", "level", 12);
}
BENCHMARK(BM_LogEventHitPastTheHold)->Unit(benchmark::kNanosecond);

void BM_Write10000QueuedEvents(benchmark::State& state) {
    testing_support::TestWorld test;
    analytics::RecordingAnalyticsClient client(test.world(), test.dataDir());
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(client.path());
        for (int i = 0; i < 10000; ++i) client.LogEvent("exit_page_display_times_" + std::to_string(i), "level", i);
        state.ResumeTiming();
        client.Flush();
    }
}
BENCHMARK(BM_Write10000QueuedEvents)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
