/*
 * Works out one selection state from the interactable checks and the pointer flags, and tints the
 * target graphic to match. The setters and pointer notes store their change first and then call
 * UpdateTint, which derives the state afresh instead of keeping a copy of it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    return targetGraphic_.Get();
}
void Selectable::SetTargetGraphic(Graphic* graphic) {
    SetTargetGraphicRef(Ref<Graphic>(graphic));
}
void Selectable::SetTargetGraphicRef(const Ref<Graphic>& graphic) {
    targetGraphic_ = graphic;
    UpdateTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    UpdateTint();
}

// The order of the tests is the priority: disabled beats pressed, and pressed beats highlighted. A
// control held down while the pointer slides off it therefore stays pressed until the release.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateTint() {
    Graphic* graphic = targetGraphic_.Get();
    // The flags are still tracked without a graphic; one assigned later is tinted by
    // SetTargetGraphicRef.
    if (!graphic) return;
    Color tint;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            tint = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            break;
    }
    graphic->SetTint(tint * colors_.colorMultiplier);
}

void Selectable::NotePointerDown(const PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = true;
    UpdateTint();
}

void Selectable::NotePointerUp(const PointerEventData& eventData) {
    // Only the left button counts, so releasing another one during a left press keeps the pressed
    // state.
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = false;
    UpdateTint();
}

void Selectable::NotePointerInside(bool inside) {
    pointerInside_ = inside;
    UpdateTint();
}

void Selectable::BeforeEnable() {
    UpdateTint();
}

// Forgets the pointer, or a control disabled while held would come back as pressed when enabled
// again.
void Selectable::AfterDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    UpdateTint();
}

}  // namespace engine
