#pragma once
// Base of the controls a pointer operates (buttons, toggles, sliders,
// scrollbars, input fields): the interactable flag, the target graphic it
// tints, and the pointer state (inside, pressed) that decides the tint. A
// control is interactable only when its own flag and every canvas group
// above it allow it. The engine keeps the pointer state and the tint around
// the pointer, enable and disable hooks, which are left to subclasses.

#include "engine/core/Behaviour.h"
#include "engine/core/EnableBookkeeping.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;

// Tints of the target graphic per state; multiplied into its colour.
struct ColorBlock {
    Color normalColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    float colorMultiplier = 1.0f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour,
                   public EnableBookkeeping,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Own flag, enabled and active, and every canvas group above allows it.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const Ref<Graphic>& targetGraphicRef() const { return targetGraphic_; }
    void SetTargetGraphicRef(const Ref<Graphic>& graphic);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    // Run after the state and tint have followed the event.
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}

    void BeforeEnable() final;
    void AfterDisable() final;

protected:
    // Applies the tint of the current state to the target graphic.
    void UpdateTint();

private:
    friend class EventSystem;
    // The event system's bookkeeping before each pointer hook.
    void NotePointerDown(const PointerEventData& eventData);
    void NotePointerUp(const PointerEventData& eventData);
    void NotePointerInside(bool inside);

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
};

}  // namespace engine
