#pragma once
// A control that raises `onClick` when it is clicked (pressed and released
// over it without a drag in between) while interactable. Listeners come
// from code or from scene files.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() { onClick.SetOwner(this); }

    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does: raises onClick when active and interactable.
    void Press();
};

}  // namespace engine
