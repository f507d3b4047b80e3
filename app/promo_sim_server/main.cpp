// promo_sim_server --scenario FILE [--port N] [--log FILE]: runs the
// simulated promotion server by hand on 127.0.0.1. The first line printed
// names its URL and the certificate authority to trust; the log holds one
// JSON line per request.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "PromotTestServer.h"

namespace {
// Written by the signal handlers and polled by main; volatile sig_atomic_t is a type a handler may
// write.
volatile std::sig_atomic_t stop = 0;
}

int main(int argc, char** argv) {
    std::string scenarioFile, logFile;
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Gives an empty string when nothing follows, so a trailing --scenario ends in the usage
        // message below.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--scenario") {
            scenarioFile = value();
        } else if (a == "--port") {
            // Text that is not a number gives 0, the same as leaving the option out.
            port = std::atoi(value().c_str());
        } else if (a == "--log") {
            logFile = value();
        } else {
            std::fprintf(stderr, "usage: promo_sim_server --scenario FILE [--port N] [--log FILE]\n");
            return 2;
        }
    }
    if (scenarioFile.empty()) {
        std::fprintf(stderr, "usage: promo_sim_server --scenario FILE [--port N] [--log FILE]\n");
        return 2;
    }
    std::string error;
    auto scenario = promosim::Scenario::Load(scenarioFile, &error);
    if (!scenario) {
        std::fprintf(stderr, "promo_sim_server: %s\n", error.c_str());
        return 2;
    }
    testing_support::LocalServerSettings settings;
    settings.port = port;
    promosim::PromotTestServer server(std::move(*scenario), settings);
    // Set before Start, so that the very first request is logged too.
    if (!logFile.empty()) server.SetLogFile(logFile);
    if (!server.Start()) {
        std::fprintf(stderr, "promo_sim_server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("promo_sim_server: listening on %s ca %s\n", server.baseUrl().c_str(), server.caFile().c_str());
    // Output to a pipe is buffered, so without the flush a script waiting for this line would not
    // see it while the server runs.
    std::fflush(stdout);
    // The handlers just set the flag. The loop below notices it within about 50 ms, and the stop
    // then runs on the main thread, where taking locks is allowed.
    std::signal(SIGINT, [](int) { stop = 1; });
    std::signal(SIGTERM, [](int) { stop = 1; });
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.Stop();
    return 0;
}
