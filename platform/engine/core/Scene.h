#pragma once
// A value naming one scene of the current world. It stays a plain handle:
// once its scene is unloaded it reads as not valid and not loaded, with an
// empty name, rather than dangling.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(uint32_t handle) : handle_(handle) {}

    uint32_t handle() const { return handle_; }
    // True while the scene is loaded in the current world.
    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    const std::string& name() const;
    // Index in the build list, -1 for scenes made at run time.
    int buildIndex() const;
    // The scene's root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    uint32_t handle_ = 0;
};

}  // namespace engine
