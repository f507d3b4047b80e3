#pragma once
// The stored state of one tween, split in two: the hot part that the
// per-frame update reads for every tween, and the cold part (callbacks,
// identifier, curve, sequence steps) that is touched only on events. Both
// live in TweenPool's fixed-size chunks, so their addresses never move while
// a callback stored in them runs.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "tween/Ease.h"
#include "tween/TweenId.h"

namespace tween::detail {

// What a tween animates. Value tweens interpolate 1 to 4 floats componentwise;
// Rotation interpolates a quaternion along the shorter arc; Shake offsets a
// 3-float value by precomputed waypoints; Call is a delayed call.
enum class Kind : uint8_t { Value, Rotation, Shake, Sequence, Call };

// Waiting: in its start delay. Playing: moving. Finished: completed and kept
// (auto-kill off). Dead: killed; the slot is released at the next collect.
enum class Phase : uint8_t { Free, Waiting, Playing, Finished, Dead };

// Laid out so that a value tween moving within a loop reads only the first
// cache line and its setter from the second.
struct alignas(64) Hot {
    Phase phase = Phase::Free;
    Kind kind = Kind::Value;
    uint8_t dims = 1;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    bool paused = false;
    bool unscaled = false;
    bool relative = false;
    bool hasTarget = false;
    bool autoKill = true;
    bool hasOnUpdate = false;
    bool hasCurve = false;
    bool captured = false;  // start values taken (happens once, when the delay first ends)
    int32_t completedLoops = 0;
    float duration = 0;
    float loopElapsed = 0;
    float start[4] = {0, 0, 0, 0};
    float end[4] = {0, 0, 0, 0};
    uint32_t parent = 0;  // pool index + 1 of the owning sequence; 0 for none
    // second cache line
    std::function<void(const float*)> setter;
    engine::Handle target;
    uint32_t generation = 1;
    int32_t loops = 1;  // -1: endless
    float delay = 0;
    float delayElapsed = 0;
};
static_assert(sizeof(Hot) == 128, "two cache lines per tween");

// Key of a pooled record as seen from outside: index plus generation.
struct Key {
    uint32_t index = 0;
    uint32_t generation = 0;
};

struct Step {
    float start = 0;
    Key child;                       // a tween of the sequence, or
    std::function<void()> callback;  // a callback (child.generation == 0)
};

struct Cold {
    std::function<void(float*)> getter;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void()> action;   // the body of a delayed call
    float value[4] = {0, 0, 0, 0};  // the end value as given (an offset when relative)
    TweenId id;
    uint64_t serial = 0;  // creation order among the manager's records
    std::function<float(float)> curve;  // custom ease (an animation curve), used when hasCurve
    std::vector<float> shake;           // 3 floats per waypoint, the last one back at zero
    // Sequences: steps sorted by start time (ties keep insertion order).
    std::vector<Step> steps;
    float intervalEnd = 0;      // end of the last appended interval
    float lastAppendStart = 0;  // where Join puts its tween
    float lastPosition = -1;    // sequence position reached by the last drive; <0 before any
    int32_t lastPass = -1;      // sequence loop driven last
};

}  // namespace tween::detail
