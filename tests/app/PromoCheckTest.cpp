// The promotion check of the real game executable against the simulated
// promotion server, run as its own program: answered, untrusted, and with
// the server stopped. No output line carries the key or the secret.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/ProcessRun.h"

namespace {

namespace fs = std::filesystem;
const std::string kSim = std::string(PARKING_ASSETS_DIR) + "/promotion/sim";
constexpr const char* kKey = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
constexpr const char* kSecret = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

using testsupport::ProcessRun;

ProcessRun Shell(const std::string& command) { return testsupport::RunCommand(command); }

class SimServer {
public:
    explicit SimServer(const std::string& log) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::execl(PROMO_SIM_SERVER, PROMO_SIM_SERVER, "--scenario", (kSim + "/scenario.json").c_str(), "--log",
                    log.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* in = ::fdopen(out[0], "r");
        char line[1024] = {};
        if (in && std::fgets(line, sizeof line, in)) first_ = line;
        if (in) std::fclose(in);
        // "promo_sim_server: listening on URL ca FILE"
        size_t on = first_.find(" on "), ca = first_.find(" ca ");
        if (on != std::string::npos && ca != std::string::npos) {
            url_ = first_.substr(on + 4, ca - on - 4);
            caFile_ = first_.substr(ca + 4);
            while (!caFile_.empty() && (caFile_.back() == '\n' || caFile_.back() == '\r')) caFile_.pop_back();
        }
    }
    ~SimServer() { Stop(); }
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    const std::string& url() const { return url_; }
    const std::string& caFile() const { return caFile_; }

private:
    pid_t pid_ = -1;
    std::string first_, url_, caFile_;
};

TEST(PromoCheckTest, AnswersTrustedFailsUntrustedAndStopped) {
    fs::path dir = fs::temp_directory_path() / ("parking-promo-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(kSim + "/promotion.json", dir / "promotion.json");
    const std::string log = (dir / "requests.jsonl").string();
    SimServer server(log);
    ASSERT_FALSE(server.url().empty());
    const std::string base = std::string(PARKING_BINARY) + " --headless --data " + dir.string() + " --promo-check --promo-server " +
                             server.url();

    ProcessRun ok = Shell(base + " --promo-ca " + server.caFile());
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find("promo-check: ok {0000,ok}"), std::string::npos) << ok.output;
    std::ifstream requests(log);
    std::string line;
    ASSERT_TRUE(std::getline(requests, line));
    EXPECT_NE(line.find("\"path\":\"/game/promote/enable\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"signatureOk\":true"), std::string::npos) << line;

    ProcessRun untrusted = Shell(base);
    EXPECT_EQ(untrusted.status, 1) << untrusted.output;
    EXPECT_NE(untrusted.output.find("promo-check: failed: www.Error:"), std::string::npos) << untrusted.output;

    server.Stop();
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
