// The promotion check of the real game executable against the simulated
// promotion server, run as its own program: answered, untrusted, and with
// the server stopped. No output line carries the key or the secret.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/ProcessRun.h"
#include "support/PromoSimProcess.h"

namespace {

namespace fs = std::filesystem;
// One test launches the game binary three times from the same base command line, changing only the
// CA option and whether the server is still up. Each run is judged by its exit status and a fixed
// promo-check line in its output, and the first also by the request log that the server writes.
// The server has to be stopped last, because the first two runs are meant to find it answering.
const std::string kSim = std::string(PARKING_ASSETS_DIR) + "/promotion/sim";
constexpr const char* kKey = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
constexpr const char* kSecret = "0fabf4db4fc9e28984e52b5d08b5f9df";

using testsupport::ProcessRun;

ProcessRun Shell(const std::string& command) { return testsupport::RunCommand(command); }

using SimServer = testsupport::PromoSimProcess;

TEST(PromoCheckTest, AnswersTrustedFailsUntrustedAndStopped) {
    // The process id keeps test programs running at the same time apart, and clearing the
    // directory first drops anything left under a reused id.
    fs::path dir = fs::temp_directory_path() / ("parking-promo-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(kSim + "/promotion.json", dir / "promotion.json");
    const std::string log = (dir / "requests.jsonl").string();
    SimServer server(kSim + "/scenario.json", log);
    ASSERT_FALSE(server.url().empty());
    const std::string base = std::string(PARKING_BINARY) + " --headless --data " + dir.string() + " --promo-check --promo-server " +
                             server.url();

    ProcessRun ok = Shell(base + " --promo-ca " + server.caFile());
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find("promo-check: ok {0000,ok}"), std::string::npos) << ok.output;
    // Only the first logged request is read, so requests after it have no bearing on the result.
    std::ifstream requests(log);
    std::string line;
    ASSERT_TRUE(std::getline(requests, line));
    EXPECT_NE(line.find("\"path\":\"/game/promote/enable\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"signatureOk\":true"), std::string::npos) << line;

    ProcessRun untrusted = Shell(base);
    EXPECT_EQ(untrusted.status, 1) << untrusted.output;
    EXPECT_NE(untrusted.output.find("promo-check: failed: www.Error:"), std::string::npos) << untrusted.output;

    server.Stop();
    // The CA file is passed again so that the stopped server is the only difference from the first
    // run.
    ProcessRun stopped = Shell(base + " --promo-ca " + server.caFile());
    EXPECT_EQ(stopped.status, 1) << stopped.output;
    EXPECT_NE(stopped.output.find("promo-check: failed: www.Error:"), std::string::npos) << stopped.output;
    for (const ProcessRun* r : {&ok, &untrusted, &stopped}) {
        EXPECT_EQ(r->output.find(kKey), std::string::npos) << r->output;
        EXPECT_EQ(r->output.find(kSecret), std::string::npos) << r->output;
        EXPECT_EQ(r->output.find("sign="), std::string::npos) << r->output;
    }
    fs::remove_all(dir);
}

}  // namespace
