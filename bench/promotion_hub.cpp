// Costs of the promotion hub on the main thread: a pick from a 200-game
// ready list, an idle frame of the hub, a 200-game promoted-list reply
// (parse included) through the lists, the candidates and the forced
// refresh with every medium already loaded, and the durable save of a
// 500-record click list. Allocations per iteration are counted.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/assets/Resources.h"
#include "game/shell/GameRuntime.h"
#include "promotion/cache/PromotPlayerPrefs.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/JsonCustom.h"
#include "support/WorldFixture.h"

namespace {
// Atomic because operator new can be called from any thread. It is constant-initialised, so
// allocations made while other statics are being constructed are counted correctly too.
std::atomic<long> allocations{0};
}  // namespace

// The counting allocator below pairs malloc with free on purpose.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Replaces the global operator new for the whole program, so library and engine allocations linked
// into it count as well. The default new[] and nothrow forms forward here; over-aligned requests
// do not. The increment itself allocates nothing, so it cannot recurse.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would be taken for a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The compiler may call the sized or the unsized form, so both are replaced and both hand the
// block back to free.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace PromotSystem;

// A test world with one hub component, set up for the benchmarks. Types and services are
// registered before the hub is created, and its settings are filled in before the Step, so that
// first frame already runs with them.
struct Hub {
    testing_support::TestWorld test;
    PromotSystemManagers* hub = nullptr;
    Hub() {
        RegisterAllTypes(test.world().types());
        InstallGameServices(test.world(), test.dataDir().string());
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
        hub = engine::GameObject::Create("hub")->AddComponent<PromotSystemManagers>();
        // `promotFlag` is used straight after AddComponent, before any Step, so it has to exist by
        // then.
        hub->promotFlag->enable_promote_other = true;
        hub->promotListResourceTypes = {PromotResourceType::Icon, PromotResourceType::ShortVideo};
        hub->promotInterstitialResourceTypes = {PromotResourceType::Icon};
        hub->promotVideoResourceTypes = {PromotResourceType::ShortVideo};
        hub->_cullInstalledGames = false;
        test.Step();
    }
    // Every medium of these games counts as loaded.
    void Loaded(const std::vector<PromotGamePtr>& games) {
        for (const auto& g : games)
            for (const auto& r : g->resources) {
                // Makes a loader that is already in the Success state, with no download, and files
                // it under its resource type. The 200-game reply has two resources per game, so it
                // yields 400 loaders. Nothing checks for duplicates: a second call with the same
                // games would add them again.
                auto loader = std::make_shared<PromotResourceInfoLoader>(r);
                loader->state = PromotResourceInfoLoaderState::Success;
                PromotResourceInfoLoaderArray::GetLoaders(hub->items, r->resource_type).push_back(loader);
            }
    }
};

std::string Reply200Games() {
    std::string text = "{\"code\":\"0000\",\"msg\":\"ok\",\"special_games\":[],\"inner_games\":[";
    for (int i = 0; i < 200; ++i) {
        const std::string n = std::to_string(i);
        if (i) text += ",";
        // Ids and file names differ per game while the media URLs are shared: game 7 is "g7" with
        // resources "i7" and "v7", named "i7.png" and "v7.mp4".
        text += "{\"game_id\":\"g" + n + "\",\"name\":\"Game " + n +
                "\",\"url\":\"https://play.google.com/store/apps/details?id=com.example.g" + n +
                "\",\"price\":\"\",\"interstitial\":\"1\",\"install\":\"10,000 - 50,000\",\"rating_value\":\"4.5\","
                "\"rating_count\":\"120\",\"resources\":[{\"resource_id\":\"i" + n +
                "\",\"resource_type\":\"0\",\"name\":\"i" + n + ".png\",\"md5\":\"\",\"url\":\"https://cdn.invalid/i.png\"},"
                "{\"resource_id\":\"v" + n + "\",\"resource_type\":4,\"name\":\"v" + n +
                ".mp4\",\"md5\":\"\",\"url\":\"https://cdn.invalid/v.mp4\"}]}";
    }
    return text + "],\"ext_games\":[]}";
}

std::shared_ptr<PromotResponseBodyOnPromotGames> Parse(const std::string& text) {
    bool ok = false;
    auto reply = JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(text, ok);
    reply->ExplainValues();
    return reply;
}

void BM_PickFrom200ReadyGames(benchmark::State& state) {
    Hub h;
    auto reply = Parse(Reply200Games());
    h.hub->promotGames = reply->inner_games;
    h.Loaded(h.hub->promotGames);
    // The first pick runs before `before` is read, so anything it allocates once stays out of the
    // count. In the loop each pick is given the game the last one returned.
    PromotGamePtr shown = h.hub->GetPromotBannerInfo(nullptr);
    const long before = allocations;
    for (auto _ : state) {
        shown = h.hub->GetPromotBannerInfo(true, shown);
        benchmark::DoNotOptimize(shown);
    }
    // kAvgIterations divides the difference by the iteration count: 3,000 allocations over 1,000
    // picks show as 3.
    state.counters["allocs/pick"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PickFrom200ReadyGames)->Unit(benchmark::kMicrosecond);

void BM_IdleHubFrame(benchmark::State& state) {
    Hub h;
    // One Update outside the count takes up any first-call allocations. The loop calls Update
    // directly rather than stepping the world, so other components add nothing to the figure.
    h.hub->Update();
    const long before = allocations;
    for (auto _ : state) h.hub->Update();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleHubFrame)->Unit(benchmark::kMicrosecond);

void BM_PromotedReply200ThroughTheLists(benchmark::State& state) {
    Hub h;
    const std::string text = Reply200Games();
    // The loaders come from a parse of their own. Each timed reply holds new resource objects, so
    // finding its media among the loaders cannot rest on shared pointers.
    h.Loaded(Parse(text)->inner_games);
    for (auto _ : state) {
        h.hub->RequestPromotListSuccess(Parse(text));
        // The world is not stepped in this loop, so coroutines started by the handler would pile
        // up from one reply to the next. Stopping them is part of the measured time.
        h.hub->StopAllCoroutines();
        benchmark::DoNotOptimize(h.hub->promotBannerResourceReadyGames.size());
    }
}
BENCHMARK(BM_PromotedReply200ThroughTheLists)->Unit(benchmark::kMillisecond);

void BM_DurableSaveOf500ClickRecords(benchmark::State& state) {
    Hub h;
    // Taken by reference: SaveInnerInstallOtheRecordData has no parameters, so the records must be
    // put into the list it reads. A copy here would leave that list unfilled.
    auto& records = PromotPlayerPrefs::GetInnerInstallOtherRecordData();
    for (int i = 0; i < 500; ++i) {
        // A new object per record; the list holds pointers, so reusing one would give 500 entries
        // with the same values.
        auto r = std::make_shared<InnerInstallOtherRecordData>();
        r->gameId = "g" + std::to_string(i);
        r->gameName = "Game " + std::to_string(i);
        r->gameUrl = "https://play.google.com/store/apps/details?id=com.example.g" + std::to_string(i);
        r->promot_account_id = "acc1";
        records.push_back(r);
    }
    for (auto _ : state) PromotPlayerPrefs::SaveInnerInstallOtheRecordData();
}
BENCHMARK(BM_DurableSaveOf500ClickRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
