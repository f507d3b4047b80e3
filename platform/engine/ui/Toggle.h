#pragma once
// An on/off control: a click flips it (while interactable), raising
// `onValueChanged` with the new state. Its graphic (a check mark) shows
// only while it is on. In a toggle group, turning it on turns the group's
// other toggles off.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() { onValueChanged.SetOwner(this); }

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const;
    const Ref<ToggleGroup>& groupRef() const { return group_; }
    void SetGroup(ToggleGroup* group);
    void SetGroupRef(const Ref<ToggleGroup>& group);
    Graphic* graphic() const;
    const Ref<Graphic>& graphicRef() const { return graphic_; }
    void SetGraphicRef(const Ref<Graphic>& graphic);
    void SetGraphic(Graphic* graphic);

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void UpdateGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

}  // namespace engine
