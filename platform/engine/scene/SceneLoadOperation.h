#pragma once
// A scene load in progress, as LoadSceneAsync hands it out. Loading runs
// over several frames (read, build, fields); progress then holds at 0.9
// until allowSceneActivation is true, and the scene goes live at the next
// scene-switch point of the frame, after which isDone is true. A load that
// could not start or failed is done at once with failed() true, so loops
// that wait on it end.

#include <memory>
#include <string>

#include "engine/assets/SceneReader.h"
#include "engine/core/Scene.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"

namespace engine {

class SceneLoadOperation : public AsyncOperation {
public:
    SceneLoadOperation(std::string sceneName, int buildIndex, LoadSceneMode mode, bool background);
    ~SceneLoadOperation() override;

    bool isDone() const override { return stage_ == Stage::Done; }
    // 0 queued, 0.3 read, 0.6 built, 0.9 ready (held until activation
    // is allowed), 1 done.
    float progress() const override;
    // While false, a loaded scene waits at 0.9 and later background loads
    // wait behind it.
    bool allowSceneActivation = true;

    bool failed() const { return failed_; }
    const std::string& sceneName() const { return sceneName_; }
    int buildIndex() const { return buildIndex_; }
    LoadSceneMode mode() const { return mode_; }
    bool background() const { return background_; }
    // The new scene once done; not valid before, or after a failure.
    Scene scene() const { return scene_; }

private:
    friend class SceneLoader;

    enum class Stage { Queued, Read, Built, Ready, Done };

    std::string sceneName_;
    int buildIndex_ = -1;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    bool background_ = false;
    Stage stage_ = Stage::Queued;
    bool failed_ = false;
    std::unique_ptr<SceneReader> reader_;
    Scene scene_;
};

// A scene unload in progress; done at the next scene-switch point.
class SceneUnloadOperation : public AsyncOperation {
public:
    explicit SceneUnloadOperation(Scene scene) : scene_(scene) {}
    bool isDone() const override { return done_; }
    Scene scene() const { return scene_; }

private:
    friend class SceneLoader;
    Scene scene_;
    bool done_ = false;
};

}  // namespace engine
