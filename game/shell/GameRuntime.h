#pragma once
// One run of the game: the world with every platform service installed and
// every type of the system registered, the first scene of the build list
// loaded, and the frame loop. The executable and the end-to-end tests both
// drive the game through it.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"

struct GameRuntimeSettings {
    // Save folder; the platform's data folder when empty.
    std::string dataDir;
    // Assets root (scenes, templates, game data).
    std::string assetsDir;
    // Scripted input to play back; none when empty.
    std::string inputFile;
    // Step the clock by exactly 1/60 s per frame instead of real time, and
    // never wait between frames.
    bool fixedStep = false;
    // Scene of the build list to start in; the first one when empty.
    std::string startScene;
    // Override the promotion server's address and extra authority.
    std::string promoServer;
    std::string promoCa;
    // Open a window where a display exists; otherwise (and by default,
    // as tests want) the run is headless.
    bool window = false;
    // Where the last frame goes as PNG when the run ends; none when empty.
    std::string screenshot;
    // Hand opened web links to the desktop instead of only recording them.
    bool openLinks = false;
};

// Registers the component types of every library of the game, so scene and
// template files can name them.
void RegisterAllTypes(engine::TypeRegistry& registry);

// Starts every service the game runs on: the engine's (preferences in
// `dataDir`, routines, scenes, input, physics, audio, cameras), the device
// facts of device.json, the tween library, the virtual axes of the touch
// controls, the SDK settings of sdk.json and the ad and analytics clients.
void InstallGameServices(engine::World& world, const std::string& dataDir);

class GameRuntime {
public:
    explicit GameRuntime(GameRuntimeSettings settings);
    ~GameRuntime();

    // Loads the start scene (the first of the build list unless the settings
    // name one). False, with a logged error, when there is none to load.
    bool Start();
    // Whether the build list of the assets root names `scene`.
    bool InBuildList(const std::string& scene);
    // Runs frames until the game asks to quit, `frames` frames ran, or
    // RequestStop was called (from a signal handler too).
    void Run(std::optional<long> frames);
    // Safe to call from a signal handler: ends the run after this frame,
    // with the quit event raised as for a quit from inside the game.
    static void RequestStop();

    engine::World& world() { return *world_; }
    bool windowed() const;
    // Writes the requested screenshot; true when none was asked for.
    bool WriteScreenshot();

    // Asks the promotion server for this game's switches on the frame
    // loop; prints "promo-check: ok ..." or "promo-check: failed: ..." and
    // answers whether the server answered.
    bool PromoCheck();

private:
    GameRuntimeSettings settings_;
    engine::ManualClock manualClock_;
    std::unique_ptr<engine::World> world_;
};
