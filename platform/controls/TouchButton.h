#pragma once
// An on-screen button that reports its press and its release as events,
// for controls that act on holding rather than on a click (a throttle
// pedal). Scene files bind the events to methods by name.

#include "controls/PointerTracker.h"
#include "engine/core/Event.h"
#include "engine/routine/MonoBehaviour.h"

namespace controls {

class TouchButton : public engine::MonoBehaviour {
public:
    engine::Event<> onDown;
    engine::Event<> onUp;

    bool isPressed() const { return tracker_.pressed(); }

    void Update() override;

protected:
    void Awake() override;
    // Switched off while held: the release is reported.
    void OnDisable() override;

private:
    PointerTracker tracker_;
};

}  // namespace controls
