// The real game against promo_sim_server on the real clock: the flag goes
// first, signed; after its reply the start and install events, the
// promoted list and the broadcasts; the first page after the list; the
// install event is stored as sent and not sent again by a second run.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/PreferenceStore.h"
#include "support/ProcessRun.h"
#include "support/PromoSimProcess.h"

namespace {

namespace fs = std::filesystem;
// ReadLog turns the server's request log into records in file order, and Index and CountOf then
// answer questions of order and number. The test applies them after each of two game runs. Both
// runs share one data directory, one server and one log, so the second reading still holds the
// first run's requests and its counts are totals over both.
const std::string kSim = std::string(PARKING_ASSETS_DIR) + "/promotion/sim";

struct Logged {
    std::string path;
    bool signatureOk = false;
};

std::vector<Logged> ReadLog(const std::string& file) {
    std::vector<Logged> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions turned off, a line that does not parse becomes a discarded value, which
        // is not an object and is skipped below.
        auto j = nlohmann::json::parse(line, nullptr, false);
        // An entry without signatureOk is recorded as unsigned, so the signature check fails on it
        // instead of passing it over.
        if (j.is_object()) out.push_back({j.value("path", ""), j.value("signatureOk", false)});
    }
    return out;
}

// Gives the first position of the path, or -1 when it was not requested.
long Index(const std::vector<Logged>& log, const std::string& path) {
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i].path == path) return static_cast<long>(i);
    return -1;
}

size_t CountOf(const std::vector<Logged>& log, const std::string& path) {
    size_t n = 0;
    for (const auto& l : log) n += l.path == path;
    return n;
}

TEST(PromoRunTest, TheGameStartsThePromotionChainAndSendsTheInstallEventOnce) {
    fs::path dir = fs::temp_directory_path() / ("parking-promo-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(kSim + "/promotion.json", dir / "promotion.json");
    const std::string logFile = (dir / "requests.jsonl").string();
    testsupport::PromoSimProcess server(kSim + "/basic.json", logFile);
    ASSERT_FALSE(server.url().empty());
    const std::string run = "XDG_CACHE_HOME=" + (dir / "cache").string() + " " + PARKING_BINARY + " --headless" +
                            " --promo-server " + server.url() + " --promo-ca " + server.caFile() +
                            " --frames 600 --data " + dir.string();

    testsupport::ProcessRun first = testsupport::RunCommand(run);
    ASSERT_EQ(first.status, 0) << first.output;
    auto log = ReadLog(logFile);
    ASSERT_FALSE(log.empty()) << first.output;
    EXPECT_EQ(log.front().path, "/game/promote/enable");
    for (const auto& l : log) EXPECT_TRUE(l.signatureOk) << l.path;
    for (const char* p : {"/statistic/game/start", "/statistic/game/install", "/game/promote/active/list",
                          "/game/broadcast"})
        EXPECT_EQ(CountOf(log, p), 1u) << p << "\n" << first.output;
    // A missing inactive list gives -1, which is not greater than any index, so this checks
    // presence as well as order.
    EXPECT_GT(Index(log, "/game/promote/inactive/list"), Index(log, "/game/promote/active/list"));
    {
        // The store is opened once the game has exited, and the inner scope closes it before the
        // second run uses the same directory.
        engine::PreferenceStore store(dir.string());
        EXPECT_EQ(store.GetString("PromotSystem.HasSendInstallEvent", ""), "True");
    }

    testsupport::ProcessRun second = testsupport::RunCommand(run);
    ASSERT_EQ(second.status, 0) << second.output;
    log = ReadLog(logFile);
    // The totals are 1 + 0 for the install event and 1 + 1 for the start event.
    EXPECT_EQ(CountOf(log, "/statistic/game/install"), 1u);
    EXPECT_EQ(CountOf(log, "/statistic/game/start"), 2u);
    server.Stop();
    fs::remove_all(dir);
}

}  // namespace
