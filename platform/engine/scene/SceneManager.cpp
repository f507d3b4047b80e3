/*
 * Forwards static calls to the current World, which is looked up anew on each call, so no state is
 * kept here. Plain queries about loaded scenes ask the World directly. Loads, unloads, activation,
 * paths, the build list and the events go through the World's SceneLoader, which is installed on
 * first use. Loads and unloads only queue work for the switch point, so the queries show the old
 * state until it has run.
 */
#include "engine/scene/SceneManager.h"

#include <memory>

#include "engine/log/Debug.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

// Unlike SceneLoader::Current, this doesn't add a loader to the world, so a plain query leaves the
// world's services as they were.
World* CurrentWorld() {
    World* world = World::Current();
    if (!world) Debug::LogError("SceneManager: there is no World.");
    return world;
}

}  // namespace

// The returned operation is dropped; the loader's queue holds its own reference, so the load still
// runs. A failure shows only in the log.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (SceneLoader* loader = SceneLoader::Current()) loader->Load(name, mode, false);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (SceneLoader* loader = SceneLoader::Current()) loader->Load(buildIndex, mode, false);
}

// Null means there is no World. A refused request still returns an operation, already done and
// failed, so callers need to check both.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                                 LoadSceneMode mode) {
    SceneLoader* loader = SceneLoader::Current();
    return loader ? loader->Load(name, mode, true) : nullptr;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex,
                                                                 LoadSceneMode mode) {
    SceneLoader* loader = SceneLoader::Current();
    return loader ? loader->Load(buildIndex, mode, true) : nullptr;
}

std::shared_ptr<SceneUnloadOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    SceneLoader* loader = SceneLoader::Current();
    return loader ? loader->Unload(scene) : nullptr;
}

// If no scene matches, the lookup result is passed on all the same, and the loader's own check
// logs it and returns null.
std::shared_ptr<SceneUnloadOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<SceneUnloadOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

Scene SceneManager::GetActiveScene() {
    World* world = CurrentWorld();
    return world ? world->ActiveScene() : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneLoader* loader = SceneLoader::Current();
    return loader && loader->SetActiveScene(scene);
}

// A scene queued for unloading still counts until the switch point, and a queued load doesn't
// count before its activation.
int SceneManager::sceneCount() {
    World* world = CurrentWorld();
    return world ? static_cast<int>(world->LoadedScenes().size()) : 0;
}

int SceneManager::sceneCountInBuildSettings() {
    SceneLoader* loader = SceneLoader::Current();
    return loader ? loader->buildList().Count() : 0;
}

// With two scenes loaded, 0 and 1 are valid, while -1 and 2 are logged and give an invalid scene.
// Positions may shift as scenes come and go, so don't keep an index across frames.
Scene SceneManager::GetSceneAt(int index) {
    World* world = CurrentWorld();
    if (!world) return Scene();
    std::vector<Scene> scenes = world->LoadedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        Debug::LogError("GetSceneAt: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(scenes.size()) + " scenes loaded).");
        return Scene();
    }
    return scenes[static_cast<size_t>(index)];
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    World* world = CurrentWorld();
    return world ? world->FindScene(name) : Scene();
}

// Negative indices are turned away first, so they can't match a scene that carries a negative
// build index. If the same scene is loaded twice, the first in the world's order is returned.
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    World* world = CurrentWorld();
    if (!world || buildIndex < 0) return Scene();
    for (Scene scene : world->LoadedScenes()) {
        if (world->SceneBuildIndex(scene) == buildIndex) return scene;
    }
    return Scene();
}

std::string SceneManager::GetScenePath(Scene scene) {
    SceneLoader* loader = SceneLoader::Current();
    return loader ? loader->PathOf(scene) : std::string();
}

// Installs the loader if needed, so handlers can subscribe before the first load. The pointer
// leads into the loader and must not be kept beyond its world; the same holds for the other two
// events.
Event<Scene, LoadSceneMode>* SceneManager::sceneLoaded() {
    World* world = CurrentWorld();
    return world ? &SceneLoader::Install(*world).sceneLoaded : nullptr;
}

Event<Scene>* SceneManager::sceneUnloaded() {
    World* world = CurrentWorld();
    return world ? &SceneLoader::Install(*world).sceneUnloaded : nullptr;
}

Event<Scene, Scene>* SceneManager::activeSceneChanged() {
    World* world = CurrentWorld();
    return world ? &SceneLoader::Install(*world).activeSceneChanged : nullptr;
}

}  // namespace engine
