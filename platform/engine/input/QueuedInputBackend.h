#pragma once
// A back end fed with input events as they happen; the live back end a
// window presenter pushes its translated events into. At each poll it
// applies the events queued so far, in order, except that a key or finger
// that already changed in this poll waits for the next one, so a press and
// release between two frames still shows as a press in one frame and a
// release in the next. Main thread only.

#include <deque>

#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"

namespace engine {

class QueuedInputBackend : public InputBackend {
public:
    void Push(const InputEvent& event) { queue_.push_back(event); }
    size_t pendingCount() const { return queue_.size(); }

    void Poll(InputDeviceState& state, double unscaledTime, int64_t frame) override;

protected:
    // Lets a subclass move events that are due into the queue first.
    virtual void BeforeApply(double unscaledTime, int64_t frame) {
        (void)unscaledTime;
        (void)frame;
    }

private:
    std::deque<InputEvent> queue_;
};

}  // namespace engine
