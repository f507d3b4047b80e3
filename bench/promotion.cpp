// Costs of the promotion library's hot paths: building and signing a
// 20-entry click batch, hashing media off the main thread, and reading a
// 200-game promoted-list reply.

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/crypto/Digest.h"
#include "engine/log/Debug.h"
#include "engine/runtime/BackgroundTask.h"
#include "promotion/core/PromotSystemStatics.h"
#include "promotion/net/JsonCustom.h"
#include "promotion/net/PromotEventBodies.h"
#include "promotion/net/PromotResponseBodies.h"
#include "promotion/net/PromotServerSettings.h"
#include "promotion/net/ServerConnector.h"

namespace {

using namespace PromotSystem;

// The world and promotion settings each benchmark here starts from. `world` is a member, so it is
// already built when the constructor body passes it to Install, and it lives as long as the
// benchmark's local `w`.
struct QuietWorld {
    QuietWorld() {
        engine::Debug::SetConsoleEnabled(false);
        // The benchmarks share one process and each builds its own QuietWorld, so the library's
        // statics are reset first; in this order the reset cannot touch what Install puts in
        // place.
        ResetPromotSystemStatics();
        PromotServerSettings s;
        s.address = "https://promo.invalid:8090";
        s.appKey = "fedcba9876543210fedcba9876543210";
        s.appSecretId = "0123456789abcdef0123456789abcdef";
        PromotServerSettings::Install(world, s);
    }
    engine::World world;
};

void BM_SignClickBatch20(benchmark::State& state) {
    QuietWorld w;
    std::vector<PromotEventBodyPromotIDs> ids;
    for (int i = 0; i < 20; ++i)
        ids.emplace_back("game" + std::to_string(i), std::vector<std::string>{"r" + std::to_string(i), "v" + std::to_string(i)});
    // The ids are made once, but body, URL and signature are made anew each pass. `url` is a fresh
    // local, so whatever SignConnectUrl does to it cannot pile up over the iterations.
    for (auto _ : state) {
        PromotEventBodyDeviceAndPromotIds body("0123456789abcdef0123", ids);
        std::string url = std::string("https://promo.invalid:8090") + ServerConnector::sendResourceClickEventApi;
        std::string text = ServerConnector::SignConnectUrl(url, body);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(url);
    }
}
BENCHMARK(BM_SignClickBatch20)->Unit(benchmark::kMicrosecond);

// The two halves of the above, to see where the time goes.
void BM_ClickBatchBodyOnly(benchmark::State& state) {
    QuietWorld w;
    std::vector<PromotEventBodyPromotIDs> ids;
    for (int i = 0; i < 20; ++i)
        ids.emplace_back("game" + std::to_string(i), std::vector<std::string>{"r" + std::to_string(i), "v" + std::to_string(i)});
    // Built before the loop, so ToJson alone is timed. Neither half covers building the body or
    // joining the URL, so the two need not add up to BM_SignClickBatch20.
    PromotEventBodyDeviceAndPromotIds body("0123456789abcdef0123", ids);
    for (auto _ : state) benchmark::DoNotOptimize(JsonCustom::ToJson(body));
}
BENCHMARK(BM_ClickBatchBodyOnly)->Unit(benchmark::kMicrosecond);

void BM_ClickBatchSignOnly(benchmark::State& state) {
    QuietWorld w;
    std::vector<PromotEventBodyPromotIDs> ids;
    for (int i = 0; i < 20; ++i)
        ids.emplace_back("game" + std::to_string(i), std::vector<std::string>{"r" + std::to_string(i), "v" + std::to_string(i)});
    // Serialised once, and the second argument of GetSign is a constant, so every iteration signs
    // identical input.
    const std::string text = JsonCustom::ToJson(PromotEventBodyDeviceAndPromotIds("0123456789abcdef0123", ids));
    for (auto _ : state) benchmark::DoNotOptimize(ServerConnector::GetSign(text, "1700000000000"));
}
BENCHMARK(BM_ClickBatchSignOnly)->Unit(benchmark::kMicrosecond);

void BM_Md5OffMainThread(benchmark::State& state) {
    QuietWorld w;
    auto& tasks = engine::BackgroundTask::Install(w.world);
    const size_t size = 8u << 20;
    // One buffer of 8,388,608 bytes (8 << 20) serves all the tasks; they read it through a const
    // span and make no copies of it.
    auto body = std::make_shared<std::vector<uint8_t>>(size, uint8_t{0x5A});
    for (auto _ : state) {
        std::atomic<int> done{0};
        for (int i = 0; i < 4; ++i) {
            // `body` is captured by value, so each task shares ownership of the buffer; `done` is
            // captured by reference and belongs to this iteration. The empty function returned
            // carries no follow-up work.
            tasks.Run([body, &done]() -> std::function<void()> {
                benchmark::DoNotOptimize(engine::Digest::Md5Hex(std::span<const uint8_t>(*body)));
                ++done;
                return {};
            });
        }
        // Has to stay inside the loop body: the tasks increment `done`, whose lifetime ends with
        // the iteration. It also brings all four hashes into the measured time.
        tasks.WaitIdle();
    }
    // Four buffers per iteration: 4 x 8,388,608 = 33,554,432 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4 * static_cast<int64_t>(size));
}
// Wall time is used because the CPU time of the main thread would leave out hashing done on other
// threads.
BENCHMARK(BM_Md5OffMainThread)->Unit(benchmark::kMillisecond)->UseRealTime();

std::string Reply200Games() {
    std::string text = "{\"code\":\"0000\",\"msg\":\"ok\",\"special_games\":[],\"inner_games\":[";
    for (int i = 0; i < 200; ++i) {
        // Comma before every game but the first, which keeps the array valid JSON.
        if (i) text += ",";
        // The first resource gives its type as a string and the second as a number, so the reader
        // meets both forms in every game.
        text += "{\"game_id\":\"g" + std::to_string(i) +
                "\",\"name\":\"Game &amp; " + std::to_string(i) +
                "\",\"url\":\"https://play.google.com/store/apps/details?id=com.example.g" + std::to_string(i) +
                "\",\"price\":\"\",\"gtoken\":\"10\",\"gtoken_desc\":\"\",\"interstitial\":\"1\",\"install\":\"10,000 - "
                "50,000\",\"rating_value\":\"4.5\",\"rating_count\":\"120\",\"tags\":[{\"tag_id\":\"t1\",\"name\":\"Cars\"}],"
                "\"resources\":[{\"resource_id\":\"i" + std::to_string(i) +
                "\",\"resource_type\":\"0\",\"name\":\"icon.png\",\"size\":\"1KB\",\"md5\":\"\",\"url\":\"https://cdn.invalid/i.png\"},"
                "{\"resource_id\":\"v" + std::to_string(i) +
                "\",\"resource_type\":4,\"name\":\"clip.mp4\",\"size\":\"1MB\",\"md5\":\"\",\"url\":\"https://cdn.invalid/v.mp4\"}]}";
    }
    text += "],\"ext_games\":[]}";
    return text;
}

void BM_Read200GameReply(benchmark::State& state) {
    QuietWorld w;
    const std::string text = Reply200Games();
    for (auto _ : state) {
        bool ok = false;
        // `reply` is local to the iteration, so the time covers the parse, ExplainValues and the
        // release of this iteration's hold on the reply.
        auto reply = JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(text, ok);
        reply->ExplainValues();
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Read200GameReply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
