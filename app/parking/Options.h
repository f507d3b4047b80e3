#pragma once
// Command line of the game executable. Parsing never exits by itself: the
// caller prints the error and the usage and leaves with status 2.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    // Frames to run before leaving; unset runs until the game quits.
    std::optional<long> frames;
    // Save folder; empty means the platform's data folder.
    std::string dataDir;
    // Scripted input for end-to-end runs.
    std::string inputFile;
    // Assets root; empty means the tree the game was built from.
    std::string assetsDir;
    // Step every frame by exactly 1/60 s instead of the real clock, so runs
    // are repeatable and do not wait for real time.
    bool fixedStep = false;
    // Scene of the build list to start in instead of its first; empty: the
    // first. Whether the build lists it is checked once the assets are known.
    std::string scene;
    // Promotion server address and an extra authority to trust; override
    // promotion.json in the data folder.
    std::string promoServer;
    std::string promoCa;
    // Ask the promotion server for this game's switches, print the outcome
    // and leave with 0 (answered) or 1.
    bool promoCheck = false;
    // Never open a window, even with a display.
    bool headless = false;
    // Write the last frame here as PNG; empty writes nothing.
    std::string screenshot;
    // Hand the http and https links the game opens to the desktop's browser.
    bool openLinks = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when parsing succeeded
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
