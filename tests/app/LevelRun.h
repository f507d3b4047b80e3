// Runs one level of the real game headless from a seeded save: the save
// (current map, level and vehicle, the unlocks it needs) is written to a
// fresh data folder before the run, the game starts in "ingame" with the
// fixed step and a scripted input, and what the run saved is read back.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "support/ProcessRun.h"

namespace level_run {

struct LevelSave {
    int level = 1;
    std::string map = "scene1";
    std::string car = "car1";
    // Written as they stand after the unlocks, e.g. a successor stored locked.
    std::vector<std::pair<std::string, int>> ints;
};

struct LevelRun {
    std::filesystem::path dir;
    testsupport::ProcessRun process;

    int Int(const std::string& key) const {
        engine::PreferenceStore store(dir.string());
        return store.GetInt(key, -1);
    }
    bool Logged(const std::string& line) const {
        return process.output.find(line) != std::string::npos;
    }
};

inline std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("parking-level-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Seeds the user record and unlocks the map, the level and the vehicle, as
// the menus would have left them.
inline void SeedSave(const std::filesystem::path& dir, const LevelSave& save) {
    engine::PreferenceStore store(dir.string());
    store.SetInt("hasStartUpBefore", 1);
    store.SetInt("UserData_nowlevel", save.level);
    store.SetString("UserData_nowScene", save.map);
    store.SetString("UserData_nowcar", save.car);
    store.SetInt(save.map + "_isunlcok", 1);
    store.SetInt("level" + std::to_string(save.level) + "_isunlcok", 1);
    store.SetInt(save.car + "_isunlcok", 1);
    for (const auto& [key, value] : save.ints) store.SetInt(key, value);
}

// `input` is a script under tests/app/levels/, or an absolute path (empty:
// no input at all).
// Headless, or `windowed` in a virtual X server with the script posted as
// window events (needs xvfb-run).
inline LevelRun RunLevel(const std::string& name, const LevelSave& save, const std::string& input,
                         long frames, bool windowed = false) {
    LevelRun run;
    run.dir = FreshDir(name);
    SeedSave(run.dir, save);
    std::string command = windowed ? "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " +
                                         std::string(PARKING_BINARY)
                                   : std::string(PARKING_BINARY) + " --headless";
    command += " --scene ingame --fixed-step --frames " + std::to_string(frames) + " --data " +
               run.dir.string();
    if (!input.empty())
        command += " --input " +
                   (input[0] == '/' ? input
                                    : std::string(PARKING_SOURCE_DIR) + "/tests/app/levels/" + input);
    run.process = testsupport::RunCommand(command);
    return run;
}

}  // namespace level_run
