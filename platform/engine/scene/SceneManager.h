#pragma once
// The static face of scene loading for game code: loads by name or build
// index, in one go or in the background with progress, the loaded scenes
// and the active one, and the scene events. It works on the current
// World's SceneLoader; without a World every call logs an error and does
// nothing.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/SceneLoadOperation.h"

namespace engine {

class SceneManager {
public:
    // Loads at the end of the current frame: in Single mode the loaded
    // scenes get OnDisable and OnDestroy first (objects kept across loads
    // stay), then the new scene's objects get Awake and OnEnable; Start runs
    // before their first Update. An unknown scene is logged; nothing changes.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // As LoadScene, over several frames; see SceneLoadOperation.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (logged) for a scene that is not loaded, or the last loaded one.
    static std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(int buildIndex);

    static Scene GetActiveScene();
    // Raises activeSceneChanged. False (logged) for a scene not loaded.
    static bool SetActiveScene(Scene scene);
    // Loaded scenes, the one of objects kept across loads excluded.
    static int sceneCount();
    static int sceneCountInBuildSettings();
    // Invalid scenes (with a logged error for a bad index) when none fits.
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    // "scenes/<name>.json" for a scene loaded from a file, else empty.
    static std::string GetScenePath(Scene scene);

    // The current world's scene events; null, logged, with no world.
    static Event<Scene, LoadSceneMode>* sceneLoaded();
    static Event<Scene>* sceneUnloaded();
    static Event<Scene, Scene>* activeSceneChanged();
};

}  // namespace engine
