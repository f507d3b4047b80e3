/*
 * Holds the registered toggles and carries out the one-on rule by calling back into Toggle. While
 * forcingOff_ is set, Toggle::Set skips its group step, so toggles can be turned off from here
 * without the group turning them on again.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const auto& t : toggles_) {
        if (t.Get() == toggle) return;
    }
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Entries whose toggle is gone are swept out in the same pass.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_) {
        if (Toggle* toggle = t.Get()) out.push_back(toggle);
    }
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    forcingOff_ = true;
    // This walks a copy of the list, so an event handler that registers or unregisters a toggle
    // does not upset the iteration.
    for (Toggle* t : toggles()) {
        if (t == toggle) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    forcingOff_ = false;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles()) {
        if (t->isOn()) return true;
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles()) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Without the flag, Set would turn the last toggle straight back on when switching off is not
    // allowed.
    forcingOff_ = true;
    for (Toggle* t : toggles()) {
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    forcingOff_ = false;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_ || AnyTogglesOn()) return;
    auto all = toggles();
    if (!all.empty()) all.front()->SetIsOn(true);
}

}  // namespace engine
