#pragma once
// Keeps at most one of its toggles on: turning one on turns the others
// off. Unless switching off is allowed, the last toggle on cannot be
// turned off, and a group without any toggle on turns its first one on
// when it is enabled.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off (with their events when sendCallback).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns all off, whatever allowSwitchOff says.
    void SetAllTogglesOff(bool sendCallback = true);
    // Live registered toggles, in registration order.
    std::vector<Toggle*> toggles() const;
    void EnsureValidState();

protected:
    void OnEnable() override { EnsureValidState(); }

private:
    friend class Toggle;
    bool allowSwitchOff_ = false;
    bool forcingOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
