#pragma once
// The source of device state behind the input system. Once per frame, at
// the frame start, the system asks its back end to bring the device state
// up to date; the back end decides where that state comes from (a script,
// a window's events, nothing at all). Main thread only.

#include <bitset>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A finger as a back end reports it. A lifted or cancelled contact is
// reported for exactly one poll and then dropped.
struct TouchContact {
    enum class State { Down, Lifted, Canceled };
    int fingerId = 0;
    Vector2 position;
    State state = State::Down;
};

struct InputDeviceState {
    std::bitset<kKeyCodeCount> keys;
    Vector2 mousePosition;
    // Wheel movement since the previous poll.
    Vector2 scrollDelta;
    std::vector<TouchContact> touches;
    Vector3 acceleration;
};

class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Brings `state` to the devices' state now. `unscaledTime` and `frame`
    // are the frame's unscaled time in seconds and its frame count, for back
    // ends that replay timed input.
    virtual void Poll(InputDeviceState& state, double unscaledTime, int64_t frame) = 0;
};

// A back end with no devices: nothing is ever pressed.
class NullInputBackend : public InputBackend {
public:
    void Poll(InputDeviceState& state, double, int64_t) override {
        state.scrollDelta = {};
        state.touches.clear();
    }
};

}  // namespace engine
