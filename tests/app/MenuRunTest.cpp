// A scripted run of the game through the menus into a level: the title's
// play button, the chosen map's button, the garage's play button and the
// first level's button, each scene change seen in the log.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "support/ProcessRun.h"

namespace {

std::vector<std::string> Activations(const std::string& output) {
    std::vector<std::string> scenes;
    const std::string mark = "Scene activated: ";
    for (size_t at = output.find(mark); at != std::string::npos; at = output.find(mark, at + 1)) {
        size_t end = output.find('\n', at);
        scenes.push_back(output.substr(at + mark.size(), end - at - mark.size()));
    }
    return scenes;
}

TEST(MenuRunTest, TapsFromTheTitleThroughMapGarageAndLevelPagesIntoALevel) {
    auto dir = std::filesystem::temp_directory_path() / ("parking-e2e-menus-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string command = std::string(PARKING_BINARY) +
                                " --headless --fixed-step --frames 2400 --scene Cover --data " + dir.string() +
                                " --input " PARKING_SOURCE_DIR "/tests/app/data/menus-to-level.jsonl";
    testsupport::ProcessRun run = testsupport::RunCommand(command);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Activations(run.output), (std::vector<std::string>{"Cover", "Loading", "SceneSelect", "Loading", "Garage",
                                                                 "LevelSelect", "Loading", "ingame"}))
        << run.output;
    // The first map and level are the stored defaults, so only the level's
    // own start count shows which level was played.
    engine::PreferenceStore store(dir.string());
    EXPECT_EQ(store.GetInt("PlayLevel1", -1), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
