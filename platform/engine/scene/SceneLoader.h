#pragma once
// The world's scene loading: the build list, the queue of loads and
// unloads, and the scene events. Requests are carried out at the frame's
// scene-switch point (after the deferred destroys), so a scene never changes
// under a running Update: a plain load finishes there in the frame it was
// asked for, a background load takes one step per frame and then waits for
// its activation. SceneManager is the static face of this service.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/SceneLoadOperation.h"

namespace engine {

class SceneLoader {
public:
    // Must not outlive `world`; Install makes one the world owns.
    explicit SceneLoader(World& world);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // The world's loader, added as a service on first use.
    static SceneLoader& Install(World& world);
    // The current world's loader; null (logged) without a World.
    static SceneLoader* Current();

    // build.json under the assets root, read again when the root changed.
    const BuildList& buildList();

    // A failed request (unknown scene, refused name, bad index) is logged
    // and answered with an operation that is already done and failed.
    std::shared_ptr<SceneLoadOperation> Load(std::string_view name, LoadSceneMode mode,
                                             bool background);
    std::shared_ptr<SceneLoadOperation> Load(int buildIndex, LoadSceneMode mode, bool background);
    // Null (logged) for a scene not loaded, or the last loaded one.
    std::shared_ptr<SceneUnloadOperation> Unload(Scene scene);
    bool SetActiveScene(Scene scene);
    // "scenes/<name>.json" for scenes loaded from files, else empty.
    std::string PathOf(Scene scene) const;

    // Carries out what is due; the frame calls it after deferred destroys.
    void RunSwitchPoint();

    // After a load: the new scene's objects have had Awake and OnEnable,
    // not yet Start.
    Event<Scene, LoadSceneMode> sceneLoaded;
    // After a scene's objects were destroyed; the handle no longer loaded.
    Event<Scene> sceneUnloaded;
    // (previous active scene, new active scene).
    Event<Scene, Scene> activeSceneChanged;

private:
    std::shared_ptr<SceneLoadOperation> Failed(std::string name, int buildIndex, LoadSceneMode mode,
                                               bool background);
    void Advance(SceneLoadOperation& op);
    void Activate(SceneLoadOperation& op);
    void Fail(SceneLoadOperation& op);

    World& world_;
    World::HookId hook_ = 0;
    std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
    std::vector<std::shared_ptr<SceneUnloadOperation>> unloads_;
    BuildList buildList_;
    std::filesystem::path buildListRoot_;
    bool buildListRead_ = false;
    std::unordered_map<uint32_t, std::string> paths_;
};

}  // namespace engine
