// World's scene bookkeeping: the loaded scenes, the active one, the
// persistent one, and moving objects between them. Scene loading by name
// builds on this in the scene library.

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
// SceneName returns by reference, so its answer for an unknown handle needs a string that outlives
// the call.
const std::string kNoSceneName;
}

Scene World::CreateScene(std::string name, int buildIndex) {
    // Handles count up and an unload does not give one back, so a Scene kept from before an unload
    // does not match a scene made soon after.
    uint32_t handle = nextSceneHandle_++;
    scenes_.push_back({handle, std::move(name), buildIndex});
    return Scene(handle);
}

const World::SceneRecord* World::FindRecord(uint32_t handle) const {
    // Zero is what activeScene_ and persistentScene_ hold before a scene is assigned, so it must
    // not match a record. The pointer returned below aims into scenes_ and is good only until a
    // scene is added or removed.
    if (handle == 0) return nullptr;
    for (const SceneRecord& s : scenes_) {
        if (s.handle == handle) return &s;
    }
    return nullptr;
}

bool World::IsSceneLoaded(Scene scene) const {
    return FindRecord(scene.handle()) != nullptr;
}

const std::string& World::SceneName(Scene scene) const {
    const SceneRecord* s = FindRecord(scene.handle());
    return s ? s->name : kNoSceneName;
}

int World::SceneBuildIndex(Scene scene) const {
    const SceneRecord* s = FindRecord(scene.handle());
    return s ? s->buildIndex : -1;
}

bool World::SetActiveScene(Scene scene) {
    // The persistent scene has a record like the others, so IsSceneLoaded alone would let it
    // through.
    if (!IsSceneLoaded(scene) || scene.handle() == persistentScene_) {
        Debug::LogError("SetActiveScene: the scene '" + SceneName(scene) +
                        "' is not a loaded scene.");
        return false;
    }
    activeScene_ = scene.handle();
    return true;
}

bool World::UnloadScene(Scene scene) {
    if (!IsSceneLoaded(scene)) return false;
    if (scene.handle() == persistentScene_) {
        Debug::LogError("The persistent scene cannot be unloaded.");
        return false;
    }
    // LoadedScenes leaves the persistent scene out: with one ordinary scene beside it the count is
    // 1 and the unload is refused. Teardown skips the test because there the last scene has to go
    // too.
    if (!tearingDown_ && LoadedScenes().size() <= 1) {
        Debug::LogError("Unloading the last loaded scene is not supported.");
        return false;
    }
    // The active scene changes before any object dies, so objects that hooks create in the active
    // scene land in one that stays. With A, B and C loaded in that order and B active, unloading B
    // makes A active.
    if (activeScene_ == scene.handle()) {
        for (const SceneRecord& s : scenes_) {
            if (s.handle != scene.handle() && s.handle != persistentScene_) {
                activeScene_ = s.handle;
                break;
            }
        }
    }
    // Hooks of the dying objects may make objects; in this scene they die
    // with it.
    for (int round = 0; round < 8; ++round) {
        // Refs, not raw pointers: destroying one root can run a hook that destroys another on the
        // list, and that one then reads as none and is skipped.
        std::vector<Ref<GameObject>> roots;
        for (GameObject* go : RootGameObjects(scene)) roots.emplace_back(go);
        // If a hook in the first round makes one object here, the second round destroys it and the
        // third finds nothing and stops. The bound ends the loop even when hooks keep making more.
        if (roots.empty()) break;
        for (const Ref<GameObject>& root : roots) {
            if (GameObject* go = root.Get()) lifeCycle_.DestroyGameObjectNow(*go);
        }
    }
    // The record goes last, so hooks run above still find the scene loaded and can read its name.
    std::erase_if(scenes_, [&](const SceneRecord& s) { return s.handle == scene.handle(); });
    return true;
}

std::vector<Scene> World::LoadedScenes() const {
    std::vector<Scene> out;
    for (const SceneRecord& s : scenes_) {
        if (s.handle != persistentScene_) out.emplace_back(s.handle);
    }
    return out;
}

Scene World::FindScene(std::string_view name) const {
    for (const SceneRecord& s : scenes_) {
        // When two scenes share a name, the one loaded first is found.
        if (s.handle != persistentScene_ && s.name == name) return Scene(s.handle);
    }
    return Scene();
}

bool World::MoveGameObjectToScene(GameObject* go, Scene scene) {
    if (!go) return false;
    // A child moved alone would sit in a different scene from its parent, and RootGameObjects
    // would list it for neither.
    if (go->parent()) {
        Debug::LogError("MoveGameObjectToScene: '" + go->GetName() + "' is not a root object.");
        return false;
    }
    // The persistent scene passes this test, so unlike in SetActiveScene it is a valid target.
    if (!IsSceneLoaded(scene)) {
        Debug::LogError("MoveGameObjectToScene: the target scene is not loaded.");
        return false;
    }
    SetSceneOfSubtree(*go, scene.handle());
    return true;
}

void World::SetSceneOfSubtree(GameObject& root, uint32_t scene) {
    // Each object stores its own scene handle instead of asking its root, so the whole subtree has
    // to be rewritten.
    for (GameObject* go : root.Subtree(true)) go->scene_ = scene;
}

std::vector<GameObject*> World::RootGameObjects(Scene scene) const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_) {
        // Slots in objects_ can be null, counted by objectHoles_, hence the test before the
        // pointer is used.
        if (go && go->scene_ == scene.handle() && !go->parent()) out.push_back(go.get());
    }
    return out;
}

}  // namespace engine
