/*
 * Assembles a world in its constructor, queues the first scene in Start and drives frames in Run.
 * Type registration comes before the services, and both come before the presenter, input backend
 * and promotion overrides that the settings ask for. Start must precede Run for a scene to appear,
 * because it only requests the load. PromoCheck is a separate path with a frame loop of its own,
 * and a stop request reaches Run through a flag shared by the whole process.
 */
#include "game/shell/GameRuntime.h"

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <thread>

#include "ads/AdsPlatformTypes.h"
#include "ads/SimulatedAdNetwork.h"
#include "analytics/RecordingAnalyticsClient.h"
#include "audiomanager/AudioManagerTypes.h"
#include "controls/ControlsTypes.h"
#include "controls/VirtualAxisRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/EngineAudioTypes.h"
#include "engine/video/EngineVideoTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ImageAssets.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/physics/EnginePhysicsTypes.h"
#include "engine/render/EngineRenderTypes.h"
#include "engine/routine/EngineRoutineTypes.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Debug.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/present/Presenter.h"
#include "engine/present/WindowInputBackend.h"
#include "engine/ui/EngineUiTypes.h"
#include "engine/ui/InputPointerSource.h"
#include "game/GameTypes.h"
#include "game/decor/DecorTypes.h"
#include "game/hazards/HazardTypes.h"
#include "game/traffic/TrafficTypes.h"
#include "game/camera/CameraTypes.h"
#include "game/garage/GarageTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/level/LevelTypes.h"
#include "game/map/MapTypes.h"
#include "game/menus/MenuTypes.h"
#include "game/select/SelectTypes.h"
#include "game/theme/ThemeTypes.h"
#include "game/shop/ShopTypes.h"
#include "game/objects/ObjectTypes.h"
#include "game/vehicle/TouchInputTypes.h"
#include "game/vehicle/VehicleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "promotion/core/PromotCoreTypes.h"
#include "promotion/orientation/OrientationTypes.h"
#include "promotion/core/PromotSystemStatics.h"
#include "promotion/net/PromotServerSettings.h"
#include "promotion/net/ServerConnector.h"
#include "promotion/video/PromotVideoTypes.h"
#include "promotion/views/ViewsTypes.h"
#include "sdk/ads/AdsTypes.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/appinfo/AppInfoTypes.h"
#include "sdk/hub/SdkSettings.h"
#include "sdk/hub/HubTypes.h"
#include "sdk/houseads/HouseAdsTypes.h"
#include "sdk/rateme/RatemeTypes.h"
#include "sdk/rewards/RewardsTypes.h"
#include "sdk/demo/DemoTypes.h"
#include "game/vehicle/tasks/VehicleTaskTypes.h"
#include "game/effects/EffectTypes.h"
#include "game/helicopter/HelicopterTypes.h"
#include "game/player/PlayerTypes.h"
#include "graph/GraphSystem.h"
#include "graph/GraphTypes.h"
#include "meshanim/MeshAnimTypes.h"
#include "tween/TweenWorldBinding.h"
#include "ui/UiTypes.h"
#include "ui/util/ExtensityMethodLibrary/ExtensityMethodTypes.h"
#include "vehicle/VehicleControllerTypes.h"

// The order carries meaning where one library builds on another, as the notes on the shop and
// select types say. A new library belongs after the ones whose types it derives from.
void RegisterAllTypes(engine::TypeRegistry& registry) {
    engine::RegisterEngineRoutineTypes(registry);
    engine::RegisterEngineImageTypes(registry);
    engine::RegisterEngineUiTypes(registry);
    engine::RegisterEngineAudioTypes(registry);
    engine::RegisterEngineVideoTypes(registry);
    engine::RegisterEngineRenderTypes(registry);
    engine::RegisterEnginePhysicsTypes(registry);
    audiomanager::RegisterAudioManagerTypes(registry);
    controls::RegisterControlsTypes(registry);
    vehicle::RegisterVehicleControllerTypes(registry);
    graph::RegisterGraphTypes(registry);
    meshanim::RegisterMeshAnimTypes(registry);
    ExtensityMethodLibrary::RegisterExtensityMethodTypes(registry);
    RegisterUiTypes(registry);
    RegisterGameTypes(registry);
    RegisterMenuTypes(registry);
    RegisterFlowTypes(registry);
    RegisterObjectTypes(registry);
    RegisterHazardTypes(registry);
    RegisterTrafficTypes(registry);
    RegisterDecorTypes(registry);
    RegisterLevelTypes(registry);
    RegisterMapTypes(registry);
    RegisterCameraTypes(registry);
    RegisterTouchInputTypes(registry);
    RegisterVehicleTypes(registry);
    RegisterHelicopterTypes(registry);
    RegisterPlayerTypes(registry);
    RegisterEffectTypes(registry);
    PromotSystem::RegisterPromotCoreTypes(registry);
    PromotSystem::RegisterPromotOrientationTypes(registry);
    PromotSystem::RegisterPromotVideoTypes(registry);
    RegisterSdkHubTypes(registry);
    RegisterGarageTypes(registry);
    RegisterSdkAdsTypes(registry);
    RegisterSdkAnalyticsTypes(registry);
    RegisterSdkAppInfoTypes(registry);
    RegisterSdkHouseAdsTypes(registry);
    ads::RegisterAdClientTypes(registry);
    RegisterSdkRatemeTypes(registry);
    RegisterSdkRewardsTypes(registry);
    // After the analytics and garage types its offers build on.
    RegisterShopTypes(registry);
    RegisterSdkDemoTypes(registry);
    RegisterPromotionViewsTypes(registry);
    // After the SDK hub: the map buttons derive from its callback base.
    RegisterSelectTypes(registry);
    RegisterThemeTypes(registry);
}

void InstallGameServices(engine::World& world, const std::string& dataDir) {
    engine::EngineServiceSettings es;
    es.dataDir = dataDir;
    engine::InstallEngineServices(world, es);
    // Read back from the engine instead of using dataDir, which may be empty to mean the
    // platform's own folder.
    const std::string data = engine::Application::persistentDataPath();
    // Only a file that exists speaks for the device; otherwise the facts
    // keep the values the world started with.
    std::error_code missing;
    // The overload with an error code does not throw: a path that cannot be examined counts as no
    // file, and startup goes on.
    if (std::filesystem::exists(std::filesystem::path(data) / engine::DeviceSettings::kFileName, missing))
        engine::DeviceSettings::Load(data).Apply();
    tween::TweenWorldBinding::Install(world);
    controls::VirtualAxisRegistry::Install(world);
    // The promotion library starts each world from its start values, with
    // the server settings of the player's data folder.
    PromotSystem::ResetPromotSystemStatics();
    PromotSystem::PromotServerSettings::Install(
        world, PromotSystem::PromotServerSettings::Load(engine::Application::persistentDataPath()));
    engine::InputPointerSource::Install(world);
    SdkSettings::Install(world, SdkSettings::Load(data));
    // The results are dropped; these two calls are here to start the ad and analytics clients
    // along with the other services.
    ads::SimulatedAdNetwork::Get();
    analytics::RecordingAnalyticsClient::Get();
    // Vehicle tasks go into the graph system's own task registry, which is reached through the
    // installed system, so they cannot be part of RegisterAllTypes.
    RegisterVehicleTaskTypes(graph::GraphSystem::Install(world).tasks());
}

// The parameter is moved from in the initialiser, so everything below has to read settings_ and
// not settings.
GameRuntime::GameRuntime(GameRuntimeSettings settings) : settings_(std::move(settings)) {
    engine::WorldSettings ws;
    // The world gets a pointer to a member of this object, so the clock has to outlive the world.
    // Without fixedStep the pointer is left at its default.
    if (settings_.fixedStep) ws.manualClock = &manualClock_;
    ws.dataDir = settings_.dataDir;
    world_ = std::make_unique<engine::World>(ws);
    engine::Resources::SetRoot(settings_.assetsDir);
    engine::Application::SetStreamingAssetsPath(settings_.assetsDir + "/streaming");
    RegisterAllTypes(world_->types());
    InstallGameServices(*world_, settings_.dataDir);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display. DISPLAY empty with WAYLAND_DISPLAY
    // set to "wayland-0" still gives true.
    const bool hasDisplay = (display && *display) || (wayland && *wayland);
    if (settings_.window && !hasDisplay) engine::Debug::Log("Window: no display; running headless");
    engine::PresenterSettings ps;
    // Asking for a window without a display is not an error; the run carries on headless after the
    // log line.
    ps.window = settings_.window && hasDisplay;
    // Installed in headless runs too, since windowed and WriteScreenshot look the presenter up as
    // a service of the world.
    engine::Presenter& presenter = engine::Presenter::Install(*world_, ps);
    std::unique_ptr<engine::ScriptedInputBackend> script;
    if (!settings_.inputFile.empty())
        script = engine::ScriptedInputBackend::FromFile(settings_.inputFile);
    // The choice follows what the presenter reports, not what the settings asked for. In a window
    // the script is handed to the window backend, as a null pointer when no input file was named;
    // a headless run uses the script directly, and without one leaves the input system as the
    // services set it up.
    if (presenter.windowed()) {
        engine::InputSystem::Install(*world_).SetBackend(
            std::make_unique<engine::WindowInputBackend>(std::move(script)));
        // A person at the window hears the game; headless runs stay silent.
        engine::AudioOutput::Install(*world_);
    } else if (script) {
        engine::InputSystem::Install(*world_).SetBackend(std::move(script));
    }
    audiomanager::Install(*world_);
    engine::Application::SetDesktopUrlHandoff(settings_.openLinks);
    // Runs after InstallGameServices because it starts from the settings installed there. The
    // current values are copied and only the named fields replaced: with promoServer set and
    // promoCa empty, the address changes and the caFile loaded from the data folder stays.
    if (!settings_.promoServer.empty() || !settings_.promoCa.empty()) {
        const auto* current = PromotSystem::PromotServerSettings::Current();
        PromotSystem::PromotServerSettings promo = current ? *current : PromotSystem::PromotServerSettings{};
        if (!settings_.promoServer.empty()) promo.address = settings_.promoServer;
        if (!settings_.promoCa.empty()) promo.caFile = settings_.promoCa;
        PromotSystem::PromotServerSettings::Install(*world_, std::move(promo));
    }
}

// Starts the request as a coroutine on a temporary object and runs frames itself until a callback
// reports or the time is up. Only the success callback sets answered, so an error text ends the
// wait but still returns false.
bool GameRuntime::PromoCheck() {
    auto* go = engine::GameObject::Create("PromoCheck");
    auto* owner = go->AddComponent<engine::MonoBehaviour>();
    bool done = false;
    bool answered = false;
    std::string outcome;
    owner->StartCoroutine(PromotSystem::ServerConnector::RequestGamePromotFlag(
        engine::Application::identifier(), 0,
        [&](std::shared_ptr<PromotSystem::PromotResponseBodyPromotFlag> flag) {
            answered = true;
            done = true;
            outcome = flag->ResponeState();
        },
        [&](const std::string& text) {
            // The guard's immediate answer is no outcome of this request.
            if (text == PromotSystem::PromotDebug::WaitForLastOneRequest) return;
            done = true;
            outcome = text;
        }));
    using clock = std::chrono::steady_clock;
    // A steady clock keeps the 60 second limit independent of changes to the system time.
    const auto until = clock::now() + std::chrono::seconds(60);
    while (!done && clock::now() < until) {
        world_->Frame();
        // The pause keeps the wait from occupying a whole processor core; it allows at most about
        // 200 frames a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Reached without a callback, this gives the line "promo-check: failed: no answer in time".
    if (!done) outcome = "no answer in time";
    std::printf("promo-check: %s %s\n", answered ? "ok" : "failed:", outcome.c_str());
    // Output to a pipe or file is usually buffered, so the flush makes the line visible to a
    // calling script at once.
    std::fflush(stdout);
    return answered;
}

// Members are destroyed in reverse order of declaration, so world_ goes before the manualClock_ it
// may point to. Keep that order in the class.
GameRuntime::~GameRuntime() = default;

// True means that a load was requested, not that a scene is up; the scene arrives while Run is
// stepping frames.
bool GameRuntime::Start() {
    engine::SceneLoader& loader = engine::SceneLoader::Install(*world_);
    // Checked first because scene index 0 exists only in a list that is not empty.
    if (loader.buildList().Count() == 0) {
        engine::Debug::LogError("The build list names no scene to start with.");
        return false;
    }
    // Loads at the end of the first frame, like every later scene change.
    if (settings_.startScene.empty()) {
        engine::SceneManager::LoadScene(0);
        return true;
    }
    // A misspelt scene name is caught here, before any frame runs, so the caller gets false
    // together with the name in the log.
    if (!InBuildList(settings_.startScene)) {
        engine::Debug::LogError("The build list has no scene \"" + settings_.startScene +
                                "\" to start in.");
        return false;
    }
    engine::SceneManager::LoadScene(settings_.startScene);
    return true;
}

bool GameRuntime::InBuildList(const std::string& scene) {
    return engine::SceneLoader::Install(*world_).buildList().IndexOf(scene) >= 0;
}

namespace {
// volatile sig_atomic_t is the type the language lets a signal handler write to. The flag belongs
// to the process and not to one GameRuntime, which is why RequestStop can be static.
volatile std::sig_atomic_t stopRequested = 0;
}

// Does nothing but store the flag, since logging or raising the quit event is not allowed inside a
// signal handler. Run does the rest after its current frame.
void GameRuntime::RequestStop() { stopRequested = 1; }

bool GameRuntime::windowed() const {
    const engine::Presenter* presenter = world_->GetService<engine::Presenter>();
    // A world without a presenter counts as headless.
    return presenter && presenter->windowed();
}

bool GameRuntime::WriteScreenshot() {
    if (settings_.screenshot.empty()) return true;
    engine::Presenter* presenter = world_->GetService<engine::Presenter>();
    // False covers both a missing presenter and a failed save, so a caller can tell either from
    // the case where no screenshot was asked for.
    return presenter && presenter->SaveScreenshot(settings_.screenshot);
}

void GameRuntime::Run(std::optional<long> frames) {
    using clock = std::chrono::steady_clock;
    // Without a frame count the loop has no end of its own; a count of 0 runs no frame at all.
    for (long n = 0; !frames || n < *frames; ++n) {
        auto begin = clock::now();
        if (settings_.fixedStep)
            world_->Step(1.0f / 60.0f);
        else
            world_->Frame();
        // Tested after the frame, so a stop requested before Run still lets one frame through.
        // Both ways of quitting raise the same quit event, whereas running out of frames ends the
        // loop without it. The break also skips the wait below.
        if (engine::Application::quitRequested() || stopRequested) {
            engine::Application::RaiseQuit();
            break;
        }
        // Real-clock runs keep to the game's frame rate, or to a display's
        // 60 Hz when it asks for none; fixed-step runs go as fast as they can.
        if (!settings_.fixedStep) {
            const int rate = engine::Application::targetFrameRate();
            // A target of 30 gives 33333 microseconds and a target of 0 or less gives 16666. The
            // test for a positive rate also rules out a division by zero.
            const auto budget = std::chrono::microseconds(1000000 / (rate > 0 ? rate : 60));
            // Waiting until begin plus the budget counts the frame's own work: 6 ms of work in a
            // 16.7 ms budget leaves about 10.7 ms of sleep. A frame over budget does not wait, and
            // its delay is not made up later because begin is taken anew each time.
            std::this_thread::sleep_until(begin + budget);
        }
    }
}
