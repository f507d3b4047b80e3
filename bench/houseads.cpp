// Costs of the house-ad path: a 100 KiB GET over a kept-alive local HTTPS
// connection, pumped as the frame loop pumps it, and decoding the 300 x 250
// banner picture into its texture.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/image/PngWriter.h"
#include "engine/image/Texture2D.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "support/WorldFixture.h"
#include "support/https/LocalHttpsServer.h"

namespace {

void BM_Get100KiBOnAReusedConnection(benchmark::State& state) {
    testing_support::LocalHttpsServer server;
    const std::string body(100u << 10, 'b');
    server.http().Get("/body", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/octet-stream");
    });
    // The shared fixture closes each connection after one request; here the
    // connection is meant to stay, and small writes to go out at once.
    server.http().set_keep_alive_max_count(1000000);
    server.http().set_keep_alive_timeout(2);
    server.http().set_tcp_nodelay(true);
    if (!server.Start()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    testing_support::TestWorld world;
    engine::NetSystem* net = engine::NetSystem::Get();
    engine::WebRequestSettings settings;
    settings.extraCaFile = server.caFile();
    auto fetch = [&] {
        auto request = engine::WebRequest::Get(server.baseUrl() + "/body", settings);
        request->Send();
        while (!request->isDone()) net->Pump();
        return request;
    };
    if (fetch()->text().size() != body.size()) {  // opens the connection the loop reuses
        state.SkipWithError("the body did not arrive");
        return;
    }
    for (auto _ : state) {
        auto request = fetch();
        benchmark::DoNotOptimize(request->text().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_Get100KiBOnAReusedConnection)->Unit(benchmark::kMillisecond);

void BM_DecodeBannerPng(benchmark::State& state) {
    testing_support::TestWorld world;
    std::vector<uint8_t> rgba(300u * 250u * 4u);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>((i * 2654435761u) >> 24);
    const std::string png = engine::PngWriter::Encode(300, 250, rgba.data(), 300u * 4u);
    engine::Texture2D texture(300, 250);
    for (auto _ : state) {
        if (!texture.LoadImage(png, 300, 250)) state.SkipWithError("the picture was refused");
        benchmark::DoNotOptimize(texture.pixels32().data());
    }
}
BENCHMARK(BM_DecodeBannerPng)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
