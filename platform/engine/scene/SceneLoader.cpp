/*
 * Turns scene requests into queued operations and carries them out at one point in the frame. Load
 * and Unload only check a request and append it to a queue; RunSwitchPoint, hooked into the
 * world's frame, does the work. Each load moves through the stages Queued, Read, Built and Ready
 * in Advance, then Activate puts it into the world and marks it Done. Loads run before unloads,
 * and both work on a separate list, so event handlers may queue more requests meanwhile. The world
 * tracks which scenes are loaded, while paths_ remembers the file behind each one.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/assets/ResourceName.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// The path is relative to the assets root: "Level1" gives "scenes/Level1.json". The same string
// opens the file, names it to the reader and is what PathOf returns, so a change here changes all
// three.
std::string SceneFile(std::string_view name) {
    return "scenes/" + std::string(name) + ".json";
}

}  // namespace

// The hook captures this, which is why the class can't be copied and the destructor has to remove
// the hook again.
SceneLoader::SceneLoader(World& world) : world_(world) {
    hook_ = world_.AddFrameHook(FramePhase::AfterDestroy, [this] { RunSwitchPoint(); });
}

SceneLoader::~SceneLoader() {
    world_.RemoveFrameHook(hook_);
}

// Looks for an existing service first, so repeated calls give the same loader and the world gets
// one switch-point hook from here, not several.
SceneLoader& SceneLoader::Install(World& world) {
    if (SceneLoader* loader = world.GetService<SceneLoader>()) return *loader;
    return world.AddService(std::make_unique<SceneLoader>(world));
}

SceneLoader* SceneLoader::Current() {
    World* world = World::Current();
    if (!world) {
        Debug::LogError("SceneManager: there is no World to load scenes into.");
        return nullptr;
    }
    return &Install(*world);
}

// The list is cached together with the root it was read from. The separate flag forces the first
// read even if the root equals the default empty path.
const BuildList& SceneLoader::buildList() {
    std::filesystem::path root = Resources::Root();
    if (!buildListRead_ || root != buildListRoot_) {
        buildList_ = BuildList::Read(root / "build.json");
        buildListRoot_ = std::move(root);
        buildListRead_ = true;
    }
    return buildList_;
}

// The operation never enters loads_, so the switch point doesn't see it. The caller can tell at
// once from its state that nothing will follow.
std::shared_ptr<SceneLoadOperation> SceneLoader::Failed(std::string name, int buildIndex,
                                                        LoadSceneMode mode, bool background) {
    auto op = std::make_shared<SceneLoadOperation>(std::move(name), buildIndex, mode, background);
    op->failed_ = true;
    op->stage_ = SceneLoadOperation::Stage::Done;
    return op;
}

// The name is checked before it becomes part of a path, and the file must exist before anything is
// queued. The contents are not parsed until Advance runs, so a queued load can still fail later.
std::shared_ptr<SceneLoadOperation> SceneLoader::Load(std::string_view name, LoadSceneMode mode,
                                                      bool background) {
    if (std::string problem = ResourceName::Problem(name); !problem.empty()) {
        Debug::LogError("Scene '" + ResourceName::Printable(name) +
                        "' couldn't be loaded: " + problem + ".");
        return Failed(std::string(name), -1, mode, background);
    }
    std::error_code error;
    std::filesystem::path file = Resources::Root() / SceneFile(name);
    // The overload with an error code doesn't throw; a path that can't be examined counts as a
    // missing file.
    if (!std::filesystem::is_regular_file(file, error)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: there is no " +
                        file.string() + ".");
        return Failed(std::string(name), -1, mode, background);
    }
    auto op = std::make_shared<SceneLoadOperation>(std::string(name), buildList().IndexOf(name),
                                                   mode, background);
    loads_.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::Load(int buildIndex, LoadSceneMode mode,
                                                      bool background) {
    // The index is only translated to a name here. The overload by name then makes its own checks,
    // so a listed scene whose file is missing still fails.
    std::optional<std::string> name = buildList().NameAt(buildIndex);
    if (!name) {
        Debug::LogError("Cannot load scene: invalid scene index " + std::to_string(buildIndex) +
                        " (the build list has " + std::to_string(buildList().Count()) +
                        " scenes).");
        return Failed("", buildIndex, mode, background);
    }
    return Load(*name, mode, background);
}

// Asking twice for the same scene returns the operation already queued. The count of pending
// unloads keeps one scene alive: with three loaded and one pending, 3 <= 2 is false and a second
// unload is queued; with two pending, 3 <= 3 refuses the third.
std::shared_ptr<SceneUnloadOperation> SceneLoader::Unload(Scene scene) {
    if (!world_.IsSceneLoaded(scene) || scene == world_.PersistentScene()) {
        Debug::LogError("UnloadSceneAsync: the scene is not a loaded scene.");
        return nullptr;
    }
    size_t pending = 0;
    for (const auto& u : unloads_) {
        if (u->scene_ == scene) return u;
        ++pending;
    }
    if (world_.LoadedScenes().size() <= pending + 1) {
        Debug::LogError("Unloading the last loaded scene '" + world_.SceneName(scene) +
                        "' is not supported.");
        return nullptr;
    }
    auto op = std::make_shared<SceneUnloadOperation>(scene);
    unloads_.push_back(op);
    return op;
}

bool SceneLoader::SetActiveScene(Scene scene) {
    // Read before the change, because the event has to report the old scene. Setting the scene
    // that is already active succeeds without raising the event.
    Scene previous = world_.ActiveScene();
    if (!world_.SetActiveScene(scene)) return false;
    if (previous != scene) {
        Debug::Log("Scene activated: " + world_.SceneName(scene));
        activeSceneChanged.Invoke(previous, scene);
    }
    return true;
}

std::string SceneLoader::PathOf(Scene scene) const {
    if (!world_.IsSceneLoaded(scene)) return {};
    auto it = paths_.find(scene.handle());
    return it == paths_.end() ? std::string() : it->second;
}

// Walks a copy of the load queue, then takes the unload queue. The shared pointers in these lists
// keep each operation alive while handlers run.
void SceneLoader::RunSwitchPoint() {
    // Requests made by the hooks of a load wait for the next switch point.
    std::vector<std::shared_ptr<SceneLoadOperation>> loads = loads_;
    bool backgroundWaiting = false;
    for (const auto& op : loads) {
        if (op->isDone()) continue;
        if (op->background_) {
            // One step per switch point: a background load is read in the first, built in the
            // second, and gets its fields in the third, where it may also go live if activation is
            // allowed.
            if (op->stage_ != SceneLoadOperation::Stage::Ready) Advance(*op);
            // Background loads go live in the order they were asked for.
            if (op->stage_ == SceneLoadOperation::Stage::Ready && !backgroundWaiting &&
                op->allowSceneActivation) {
                Activate(*op);
            }
            // An unfinished background load holds back the activation of later ones, but they
            // still advance to Ready. A failed one is done and holds back nothing.
            if (!op->isDone()) backgroundWaiting = true;
        } else {
            while (op->stage_ != SceneLoadOperation::Stage::Ready && !op->isDone()) Advance(*op);
            // A plain load goes through all its stages in this pass and doesn't wait for
            // background loads ahead of it in the queue.
            if (!op->isDone()) Activate(*op);
        }
    }
    // Removes by state rather than clearing the queue, since handlers may have added loads during
    // the loop.
    std::erase_if(loads_, [](const auto& op) { return op->isDone(); });

    std::vector<std::shared_ptr<SceneUnloadOperation>> unloads = std::move(unloads_);
    unloads_.clear();
    for (const auto& op : unloads) {
        // Checked again because things may have changed since the request: a Single load earlier
        // in this pass may already have removed the scene. The operation is marked done either
        // way, so a waiting caller isn't left hanging.
        if (world_.IsSceneLoaded(op->scene_) && world_.LoadedScenes().size() > 1) {
            paths_.erase(op->scene_.handle());
            Scene previous = world_.ActiveScene();
            world_.UnloadScene(op->scene_);
            sceneUnloaded.Invoke(op->scene_);
            if (previous == op->scene_) activeSceneChanged.Invoke(previous, world_.ActiveScene());
        }
        op->done_ = true;
    }
}

// Performs exactly one stage. Any failure ends in Done through Fail, which is what stops the loop
// for plain loads in RunSwitchPoint.
void SceneLoader::Advance(SceneLoadOperation& op) {
    using Stage = SceneLoadOperation::Stage;
    switch (op.stage_) {
        case Stage::Queued: {
            op.reader_ =
                std::make_unique<SceneReader>(DocumentKind::Scene, SceneFile(op.sceneName_));
            auto text = Resources::ReadFile(Resources::Root() / SceneFile(op.sceneName_));
            if (!text || !op.reader_->Parse(*text)) return Fail(op);
            op.stage_ = Stage::Read;
            return;
        }
        case Stage::Read:
            if (!op.reader_->Build()) return Fail(op);
            op.stage_ = Stage::Built;
            return;
        case Stage::Built:
            op.reader_->ApplyFields();
            op.stage_ = Stage::Ready;
            return;
        case Stage::Ready:
        case Stage::Done:
            return;
    }
}

// Reached only before Activate, so no scene has been created and no old one unloaded for this
// operation.
void SceneLoader::Fail(SceneLoadOperation& op) {
    Debug::LogError("Scene '" + op.sceneName_ + "' couldn't be loaded; nothing changed.");
    op.reader_.reset();
    op.failed_ = true;
    op.stage_ = SceneLoadOperation::Stage::Done;
}

// Creates the new scene before unloading the old ones. The previous active scene is noted first,
// since the steps below change it.
void SceneLoader::Activate(SceneLoadOperation& op) {
    Scene previous = world_.ActiveScene();
    Scene scene = world_.CreateScene(op.sceneName_, op.buildIndex_);
    paths_[scene.handle()] = SceneFile(op.sceneName_);
    if (op.mode_ == LoadSceneMode::Single) {
        for (Scene old : world_.LoadedScenes()) {
            // The new scene is already among the loaded ones and must survive the loop.
            if (old == scene) continue;
            paths_.erase(old.handle());
            world_.UnloadScene(old);
            sceneUnloaded.Invoke(old);
        }
        // Objects made by Awake and OnEnable belong to the new scene.
        world_.SetActiveScene(scene);
    }
    op.reader_->ActivateInto(scene);
    op.reader_.reset();
    op.scene_ = scene;
    // The operation is complete before the events below go out, so a handler that looks at it
    // finds the scene set and the stage Done. In Single mode activeSceneChanged comes before
    // sceneLoaded.
    op.stage_ = SceneLoadOperation::Stage::Done;
    if (op.mode_ == LoadSceneMode::Single && previous != scene) {
        // One line per switch, so a run can be followed from outside.
        Debug::Log("Scene activated: " + op.sceneName_);
        activeSceneChanged.Invoke(previous, scene);
    }
    sceneLoaded.Invoke(scene, op.mode_);
}

}  // namespace engine
