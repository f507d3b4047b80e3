/*
 * Answers for a Scene by passing it to whichever world is current at the time of the call, with a
 * neutral result when there is none.
 */
#include "engine/core/Scene.h"

#include "engine/core/World.h"

namespace engine {

namespace {
// Lives as long as the program, so name can return a reference without a world.
const std::string kNoName;
}

bool Scene::IsValid() const {
    World* w = World::Current();
    return w && w->IsSceneLoaded(*this);
}

const std::string& Scene::name() const {
    World* w = World::Current();
    return w ? w->SceneName(*this) : kNoName;
}

int Scene::buildIndex() const {
    World* w = World::Current();
    return w ? w->SceneBuildIndex(*this) : -1;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    World* w = World::Current();
    return w ? w->RootGameObjects(*this) : std::vector<GameObject*>{};
}

int Scene::rootCount() const {
    return static_cast<int>(GetRootGameObjects().size());
}

}  // namespace engine
