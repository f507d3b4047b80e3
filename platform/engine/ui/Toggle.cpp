/*
 * Keeps an on/off state in step with a toggle group and a graphic. Clicks and the public setters
 * meet in Set, which asks the group before raising the event; the group calls back into Set on its
 * other toggles with forcingOff_ raised. Membership follows enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const {
    return group_.Get();
}
Graphic* Toggle::graphic() const {
    return graphic_.Get();
}
void Toggle::SetGroup(ToggleGroup* group) {
    SetGroupRef(Ref<ToggleGroup>(group));
}
void Toggle::SetGraphic(Graphic* graphic) {
    SetGraphicRef(Ref<Graphic>(graphic));
}

void Toggle::SetGroupRef(const Ref<ToggleGroup>& group) {
    // Unregistering comes first, while group_ still names the old group. Passing the same group
    // again moves an active toggle to the end of its list; an inactive one registers in OnEnable.
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (ToggleGroup* g = group_.Get(); g && IsActive()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphicRef(const Ref<Graphic>& graphic) {
    graphic_ = graphic;
    UpdateGraphic();
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Stored before the group is asked, because AnyTogglesOn counts this toggle too. Turning off
    // the only one on gives false, then AnyTogglesOn is false, so the state returns to true and no
    // event is raised.
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && IsActive() && !g->forcingOff_) {
        // The last toggle on in a group that does not allow switching off
        // stays on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
        if (!value && isOn_) {
            UpdateGraphic();
            return;
        }
    }
    UpdateGraphic();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic_.Get()) g->canvasRenderer().SetAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

}  // namespace engine
