// The house-ad banner in the real game with its server down: the request
// is tried, nothing is shown, and the placement id appears in no output
// and no file the run writes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ProcessRun.h"

namespace {

constexpr const char* kPlacement = "9a8b7c6d5e4f3a2b";

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HouseAdRunTest, ServerDownShowsNothingAndThePlacementStaysSecret) {
    std::vector<std::string> scenes{"SDKMedia"};
    if (std::filesystem::exists(std::filesystem::path(PARKING_ASSETS_DIR) / "scenes" / "SDKDemo.json"))
        scenes.push_back("SDKDemo");
    for (const std::string& scene : scenes) {
        auto dir = std::filesystem::temp_directory_path() /
                   ("parking-housead-" + scene + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string host = "127.0.0.1:" + std::to_string(ClosedPort());
        std::ofstream(dir / "sdk.json") << nlohmann::json{{"houseAdHost", host}, {"houseAdPlacementId", kPlacement}}.dump();
        testsupport::ProcessRun game = testsupport::RunCommand(std::string(PARKING_BINARY) + " --headless --fixed-step --frames 300 --scene " +
                                                               scene + " --data " + dir.string());
        ASSERT_EQ(game.status, 0) << game.output;
        // The media scene carries a banner; any other scene checked here
        // must keep the id out whether or not it has one.
        if (scene == "SDKMedia") {
            EXPECT_NE(game.output.find(" loadhttp://" + host + "/md.request.php?s="), std::string::npos)
                << scene << ": the banner asked its server\n"
                << game.output;
        }
        EXPECT_EQ(game.output.find(kPlacement), std::string::npos) << scene << "\n" << game.output;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.is_regular_file() && entry.path().filename() != "sdk.json") {
                EXPECT_EQ(ReadAll(entry.path()).find(kPlacement), std::string::npos) << entry.path();
            }
        }
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
