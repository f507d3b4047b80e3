/*
 * Passes the tracker's press and release on as events and leaves moves unreported.
 */
#include "controls/TouchButton.h"

#include "engine/ui/RectTransform.h"

namespace controls {

void TouchButton::Awake() {
    onDown.SetOwner(this);
    onUp.SetOwner(this);
}

void TouchButton::OnDisable() {
    if (!tracker_.pressed()) return;
    // Reset comes before the event, so handlers find isPressed() already false, as they do after
    // an ordinary release.
    tracker_.Reset();
    onUp.Invoke();
}

void TouchButton::Update() {
    auto update = tracker_.Poll(dynamic_cast<const engine::RectTransform*>(transform()));
    if (update.change == PointerTracker::Change::Pressed) onDown.Invoke();
    if (update.change == PointerTracker::Change::Released) onUp.Invoke();
}

}  // namespace controls
