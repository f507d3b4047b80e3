/*
 * Applies queued input events to the device state, once per poll and strictly in arrival order.
 * Each event is read at the front of the queue and popped only after it has been handled. When an
 * event would change a key or finger a second time in one poll, Poll returns with that event still
 * at the front, so it and everything behind it wait for the next poll.
 */
#include "engine/input/QueuedInputBackend.h"

#include <algorithm>
#include <bitset>

namespace engine {

void QueuedInputBackend::Poll(InputDeviceState& state, double unscaledTime, int64_t frame) {
    BeforeApply(unscaledTime, frame);
    // Scroll is a per-poll sum, so it restarts from zero here; the pointer position and
    // acceleration keep their last value.
    state.scrollDelta = {};
    // Contacts reported as lifted last time are gone now.
    std::erase_if(state.touches,
                  [](const TouchContact& c) { return c.state != TouchContact::State::Down; });

    // These two records live for one poll only, which is what lets a held-back event through next
    // time.
    std::bitset<kKeyCodeCount> keysChanged;
    std::vector<int> fingersChanged;
    auto fingerChanged = [&](int id) {
        return std::find(fingersChanged.begin(), fingersChanged.end(), id) != fingersChanged.end();
    };

    while (!queue_.empty()) {
        // A reference into the queue, valid until the pop at the end of the loop.
        const InputEvent& e = queue_.front();
        switch (e.type) {
            case InputEventType::Key: {
                auto index = static_cast<size_t>(e.key);
                // KeyCode::None and out-of-range codes are consumed without effect; the range
                // check also keeps the bitset access valid.
                if (index == 0 || index >= static_cast<size_t>(kKeyCodeCount)) break;
                // Tested before keysChanged, so a repeated "down" for a held key is dropped and
                // does not hold up the queue.
                if (state.keys.test(index) == e.down) break;
                if (keysChanged.test(index)) return;  // the second change waits a frame
                state.keys.set(index, e.down);
                keysChanged.set(index);
                break;
            }
            case InputEventType::MouseMove:
                state.mousePosition = e.position;
                break;
            case InputEventType::Scroll:
                state.scrollDelta += e.scroll;
                break;
            case InputEventType::Acceleration:
                state.acceleration = e.acceleration;
                break;
            case InputEventType::Touch: {
                auto it =
                    std::find_if(state.touches.begin(), state.touches.end(),
                                 [&](const TouchContact& c) { return c.fingerId == e.fingerId; });
                // A finger lifted in this poll takes new events in the next.
                if (it != state.touches.end() && it->state != TouchContact::State::Down) return;
                if (e.action == TouchAction::Down) {
                    if (it != state.touches.end()) {
                        it->position = e.position;  // already down: treat as a move
                        break;
                    }
                    if (fingerChanged(e.fingerId)) return;
                    state.touches.push_back({e.fingerId, e.position, TouchContact::State::Down});
                    fingersChanged.push_back(e.fingerId);
                } else if (it != state.touches.end()) {
                    // A move, up or cancel for a finger that is not in the list matches neither
                    // branch and is simply consumed.
                    if (e.action == TouchAction::Move) {
                        it->position = e.position;
                        break;
                    }
                    if (fingerChanged(e.fingerId)) return;
                    it->position = e.position;
                    // The contact stays in the list so that this frame can see how it ended; the
                    // next poll erases it.
                    it->state = e.action == TouchAction::Up ? TouchContact::State::Lifted
                                                            : TouchContact::State::Canceled;
                    fingersChanged.push_back(e.fingerId);
                }
                break;
            }
        }
        queue_.pop_front();
    }
}

}  // namespace engine
