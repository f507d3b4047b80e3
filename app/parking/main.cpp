// The game executable: makes the world, starts every service, loads the
// first scene of the build list (or the one --scene names) and runs the frame loop until the game
// quits or the requested number of frames has run.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
#include "game/shell/GameRuntime.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "parking: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    GameRuntimeSettings settings;
    settings.dataDir = parsed.options.dataDir;
    settings.assetsDir = parsed.options.assetsDir.empty() ? PARKING_ASSETS_DIR : parsed.options.assetsDir;
    settings.inputFile = parsed.options.inputFile;
    settings.fixedStep = parsed.options.fixedStep;
    settings.promoServer = parsed.options.promoServer;
    settings.promoCa = parsed.options.promoCa;
    settings.startScene = parsed.options.scene;
    settings.window = !parsed.options.headless;
    settings.screenshot = parsed.options.screenshot;
    settings.openLinks = parsed.options.openLinks;
    // Ctrl+C and a polite kill end the run like a quit from the game, so the
    // quit handlers run and the store closes cleanly; set before the world
    // is built, so one that comes while the game starts is not lost either.
    if (!parsed.options.promoCheck) {
        std::signal(SIGINT, [](int) { GameRuntime::RequestStop(); });
        std::signal(SIGTERM, [](int) { GameRuntime::RequestStop(); });
    }
    GameRuntime runtime(settings);
    if (!settings.startScene.empty() && !runtime.InBuildList(settings.startScene)) {
        std::fprintf(stderr, "parking: --scene: the build list has no scene \"%s\"\n%s",
                     settings.startScene.c_str(), app::Usage().c_str());
        return 2;
    }
    if (parsed.options.promoCheck) return runtime.PromoCheck() ? 0 : 1;
    if (!runtime.Start()) return 1;
    if (!parsed.options.frames && !runtime.windowed())
        std::fputs("parking: running headless; press Ctrl+C to quit\n", stderr);
    runtime.Run(parsed.options.frames);
    return runtime.WriteScreenshot() ? 0 : 1;
}
