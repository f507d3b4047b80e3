#pragma once
// The virtual axes of one world, by name. Controls register an axis when
// they are enabled (or share the one already there); readers look it up
// every frame. A service of the world, made on first use, so each test
// starts with none.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "controls/VirtualAxis.h"

namespace engine {
class World;
}

namespace controls {

class VirtualAxisRegistry {
public:
    // The current world's registry, made on first use; null without a world.
    static VirtualAxisRegistry* Get();
    static VirtualAxisRegistry& Install(engine::World& world);

    bool AxisExists(std::string_view name) const;
    // False, with a logged error, when an axis of that name is registered
    // already or the axis is none.
    bool Register(std::shared_ptr<VirtualAxis> axis);
    void Unregister(std::string_view name);
    // None when no axis of that name is registered.
    std::shared_ptr<VirtualAxis> Find(std::string_view name) const;
    size_t size() const { return axes_.size(); }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<VirtualAxis>, NameHash, std::equal_to<>> axes_;
};

}  // namespace controls
