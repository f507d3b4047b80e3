/*
 * Resolves axis names for readers and writers in the current world's registry. Both getters go
 * through Read, which merges the virtual axis with the engine's; SetAxis writes to the virtual one
 * alone. Without a world, reads fall through to the engine and VirtualAxisReference gives null.
 */
#include "controls/VirtualInput.h"

#include <string>

#include "controls/VirtualAxisRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"

namespace controls {
namespace {

float Read(std::string_view name, bool raw) {
    VirtualAxisRegistry* registry = VirtualAxisRegistry::Get();
    std::shared_ptr<VirtualAxis> axis = registry ? registry->Find(name) : nullptr;
    const bool engineHasIt = engine::Input::HasAxis(name);
    if (axis) {
        float value = raw ? axis->GetValueRaw() : axis->GetValue();
        // A non-zero virtual value wins: with 0.4 here and -1 from the engine the result is 0.4,
        // or 1 when raw. A virtual 0 is returned only if the engine lacks the axis; otherwise the
        // engine's -1 is read below.
        if (value != 0.0f || !engineHasIt) return value;
    }
    if (!axis && !engineHasIt) {
        // The engine's own error line, once per read, as for its axes.
        return engine::Input::GetAxis(name);
    }
    // Reached only when the engine knows the name and the virtual axis is absent or at 0.
    return raw ? engine::Input::GetAxisRaw(name) : engine::Input::GetAxis(name);
}

}  // namespace

bool VirtualInput::AxisExists(std::string_view name) {
    VirtualAxisRegistry* registry = VirtualAxisRegistry::Get();
    return registry && registry->AxisExists(name);
}

bool VirtualInput::RegisterVirtualAxis(std::shared_ptr<VirtualAxis> axis) {
    VirtualAxisRegistry* registry = VirtualAxisRegistry::Get();
    // Also false without a world, in which case no error is logged here.
    return registry && registry->Register(std::move(axis));
}

void VirtualInput::UnRegisterVirtualAxis(std::string_view name) {
    if (VirtualAxisRegistry* registry = VirtualAxisRegistry::Get()) registry->Unregister(name);
}

std::shared_ptr<VirtualAxis> VirtualInput::VirtualAxisReference(std::string_view name) {
    VirtualAxisRegistry* registry = VirtualAxisRegistry::Get();
    return registry ? registry->Find(name) : nullptr;
}

std::shared_ptr<VirtualAxis> VirtualInput::FindOrRegister(std::string_view name) {
    VirtualAxisRegistry* registry = VirtualAxisRegistry::Get();
    // Without a world the caller still gets an axis to write to, but it is in no registry, so
    // reads by name do not find it.
    if (!registry) return std::make_shared<VirtualAxis>(std::string(name));
    if (auto axis = registry->Find(name)) return axis;
    auto axis = std::make_shared<VirtualAxis>(std::string(name));
    // The result can be ignored: the axis is not null and the lookup above has just shown the name
    // to be free.
    registry->Register(axis);
    return axis;
}

float VirtualInput::GetAxis(std::string_view name) {
    return Read(name, false);
}

float VirtualInput::GetAxisRaw(std::string_view name) {
    return Read(name, true);
}

void VirtualInput::SetAxis(std::string_view name, float value) {
    std::shared_ptr<VirtualAxis> axis = VirtualAxisReference(name);
    // Unlike FindOrRegister this makes no axis, so a mistyped name shows up in the log.
    if (!axis) {
        engine::Debug::LogError(std::string(name) + " is not registered as a virtual axis.");
        return;
    }
    axis->Update(value);
}

}  // namespace controls
