/*
 * Keeps at most one axis per name, in a map that belongs to a world as a service. Get finds the
 * current world and leaves finding or making the registry to Install. Axes are shared pointers, so
 * one that is unregistered lives on for its holders but is no longer found by name.
 */
#include "controls/VirtualAxisRegistry.h"

#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace controls {

VirtualAxisRegistry* VirtualAxisRegistry::Get() {
    engine::World* world = engine::World::Current();
    return world ? &Install(*world) : nullptr;
}

VirtualAxisRegistry& VirtualAxisRegistry::Install(engine::World& world) {
    if (auto* existing = world.GetService<VirtualAxisRegistry>()) return *existing;
    return world.AddService(std::make_unique<VirtualAxisRegistry>());
}

bool VirtualAxisRegistry::AxisExists(std::string_view name) const {
    // The map's hash and comparison are transparent, so a string_view is looked up without
    // building a std::string.
    return axes_.find(name) != axes_.end();
}

bool VirtualAxisRegistry::Register(std::shared_ptr<VirtualAxis> axis) {
    if (!axis) {
        engine::Debug::LogError("RegisterVirtualAxis: no axis given.");
        return false;
    }
    // A taken name is refused rather than replaced: controls holding the first axis would
    // otherwise go on writing to one that readers no longer find.
    if (AxisExists(axis->name())) {
        engine::Debug::LogError("There is already a virtual axis named " + axis->name() +
                                " registered.");
        return false;
    }
    std::string name = axis->name();
    axes_.emplace(std::move(name), std::move(axis));
    return true;
}

void VirtualAxisRegistry::Unregister(std::string_view name) {
    if (auto it = axes_.find(name); it != axes_.end()) axes_.erase(it);
}

std::shared_ptr<VirtualAxis> VirtualAxisRegistry::Find(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? nullptr : it->second;
}

}  // namespace controls
