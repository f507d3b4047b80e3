/*
 * Holds the state of one scene load and maps its stage to a fixed progress figure; nothing here
 * advances the stage, which is left to the friend class SceneLoader.
 */
#include "engine/scene/SceneLoadOperation.h"

namespace engine {

SceneLoadOperation::SceneLoadOperation(std::string sceneName, int buildIndex, LoadSceneMode mode,
                                       bool background)
    : sceneName_(std::move(sceneName)),
      buildIndex_(buildIndex),
      mode_(mode),
      background_(background) {}

SceneLoadOperation::~SceneLoadOperation() = default;

float SceneLoadOperation::progress() const {
    switch (stage_) {
        case Stage::Queued:
            return 0.0f;
        case Stage::Read:
            return 0.3f;
        case Stage::Built:
            return 0.6f;
        case Stage::Ready:
            return 0.9f;
        case Stage::Done:
            return 1.0f;
    }
    // Reached only if stage_ holds none of the listed values.
    return 0.0f;
}

}  // namespace engine
