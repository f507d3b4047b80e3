/*
 * Brings a world's engine services up in a fixed order, starting with a guard object that sets the
 * data folder, opens the preferences and forwards application events to the world. The guard is
 * itself a world service, so its presence also marks the world as installed.
 */
#include "engine/runtime/EngineServices.h"

#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/routine/RoutineWorldBinding.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

// Owned by the world as a service, so its destructor runs when the world
// stops: the lifecycle listener goes and the store closes.
class EngineServiceGuard {
public:
    EngineServiceGuard(World& world, const EngineServiceSettings& settings) {
        // Must come before the preferences are opened, since Open below takes its folder from
        // persistentDataPath().
        if (!settings.dataDir.empty()) Application::SetPersistentDataPath(settings.dataDir);
        if (settings.openPreferences) {
            PlayerPrefs::Open(Application::persistentDataPath());
            ownsPrefs_ = true;
        }
        // The listener keeps a plain pointer to the world; the destructor removes the listener, so
        // the pointer is not used after the guard is gone.
        World* w = &world;
        listener_ = Application::AddLifecycleListener([w](const LifecycleEvent& e) {
            switch (e.type) {
                case LifecycleEventType::Pause: w->RaiseApplicationPause(e.status); break;
                case LifecycleEventType::Focus: w->RaiseApplicationFocus(e.status); break;
                case LifecycleEventType::Quit: w->RaiseApplicationQuit(); break;
            }
        });
    }
    ~EngineServiceGuard() {
        Application::RemoveLifecycleListener(listener_);
        // Closes the store only if this guard opened it.
        if (ownsPrefs_) PlayerPrefs::Close();
    }

private:
    LifecycleListenerId listener_ = 0;
    bool ownsPrefs_ = false;
};

}  // namespace

void InstallEngineServices(World& world, const EngineServiceSettings& settings) {
    // On a repeated call the new settings are ignored as well.
    if (world.GetService<EngineServiceGuard>()) return;
    world.AddService(std::make_unique<EngineServiceGuard>(world, settings));
    RoutineWorldBinding::Install(world);
    SceneLoader::Install(world);
    InputSystem::Install(world);
    PhysicsWorld::Install(world);
    AudioSystem::Install(world);
    RenderSystem::Install(world);
}

}  // namespace engine
