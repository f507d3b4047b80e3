#pragma once
// Input played back from a script of timed events: the back end of tests
// and of the game's `--input FILE`. Each event applies once its time has
// come; events due together apply in script order. Times may mix seconds
// and frame numbers, so lines need not be sorted.
//
// File format: JSON lines (one object per line; blank lines are skipped),
// or one JSON array of the same objects. Each object has a time, either
// "t" (seconds of unscaled game time) or "frame" (frame count; the first frame is 1), and one
// action:
//   {"t": 0.5, "key": "UpArrow", "down": true}       key or mouse button
//   {"t": 0.6, "press": "Escape"}                     down, and up a frame later
//   {"t": 1.0, "mouse": [640, 360]}                   pointer moves (pixels)
//   {"t": 1.0, "scroll": [0, 1]}                      wheel notches
//   {"frame": 30, "touch": 0, "action": "down", "pos": [100, 200]}
//                                   action: "down", "move", "up", "cancel"
//   {"t": 2.0, "accel": [0.4, 0.0, -0.9]}             accelerometer, in g
// Key names are KeyCode names ("LeftArrow", "Mouse0") or button names
// ("left", "mouse 0"). A line that cannot be read is logged with its
// number and skipped.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/QueuedInputBackend.h"

namespace engine {

struct ScriptedInputEvent {
    // Due at this unscaled time, or at this frame when frame >= 0.
    double time = 0.0;
    int64_t frame = -1;
    InputEvent event;
};

class ScriptedInputBackend : public QueuedInputBackend {
public:
    ScriptedInputBackend() = default;

    // Reads a script; a missing file or bad lines are logged, and whatever
    // could be read plays.
    static std::unique_ptr<ScriptedInputBackend> FromFile(const std::string& path);
    // `origin` names the text in log lines.
    static std::unique_ptr<ScriptedInputBackend> FromText(std::string_view text,
                                                          std::string_view origin = "script");

    void Add(const ScriptedInputEvent& event);
    void At(double time, const InputEvent& event) { Add({time, -1, event}); }
    void AtFrame(int64_t frame, const InputEvent& event) { Add({0.0, frame, event}); }
    // Events not yet released into the queue.
    size_t remaining() const { return byTime_.size() + byFrame_.size(); }
    // Removes and returns the events due at this time and frame, in script
    // order: a window plays a script by posting these as its own events.
    std::vector<InputEvent> TakeDue(double unscaledTime, int64_t frame);

protected:
    void BeforeApply(double unscaledTime, int64_t frame) override;

private:
    // Pending events by when they are due, then by their place in the
    // script, so each frame takes only what is due: a long script costs
    // no more per frame than the events the frame plays.
    std::map<std::pair<double, uint64_t>, InputEvent> byTime_;
    std::map<std::pair<int64_t, uint64_t>, InputEvent> byFrame_;
    uint64_t added_ = 0;
    std::vector<std::pair<uint64_t, InputEvent>> due_;
};

}  // namespace engine
