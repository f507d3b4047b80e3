/*
 * Evaluates a curve through keyframes by cubic interpolation and edits its keys. Everything relies
 * on the keys being sorted with no two at the same time: SetKeys establishes this, and AddKey and
 * MoveKey refuse a key that would break it. Evaluate first maps the time into the range of the
 * keys, then finds the surrounding pair by binary search and blends between them.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float t) {
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k0.value;
    // An infinite tangent marks a step: the value holds until the next key. Leaving early also
    // avoids infinity times zero, which is NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the 0 to 1 segment. From (0, 0)
    // to (2, 10) with zero tangents, t = 0.5 gives s = 0.25, h01 = 0.15625 and a value of 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    // The stable sort makes the first key given win at a shared time: (1, 5), (0, 2), (1, 9)
    // becomes (0, 2), (1, 5).
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Equal slopes on the inner sides make the cubic a straight line. The zero tangents face
    // outwards, where Evaluate never reads them.
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

// Needs at least one key. A time exactly at the end is not wrapped, so even a looping curve
// returns its last key's value there.
float AnimationCurve::WrapTime(float time) const {
    float start = keys_.front().time, end = keys_.back().time;
    float span = end - start;
    WrapMode mode = time < start ? preWrapMode : (time > end ? postWrapMode : WrapMode::Clamp);
    switch (mode) {
        case WrapMode::Loop:
            return span > 0.0f ? start + Mathf::Repeat(time - start, span) : start;
        case WrapMode::PingPong:
            return span > 0.0f ? start + Mathf::PingPong(time - start, span) : start;
        default:
            return Mathf::Clamp(time, start, end);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // A single key is constant whatever the wrap modes; NaN is caught here because it would
    // compare false with every key.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    float t = WrapTime(time);
    // First key strictly after t; the segment is the one before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    // Reached at the last key's own time, which has no key after it.
    if (next == keys_.end()) return keys_.back().value;
    return Hermite(*(next - 1), *next, t);
}

// Returns -1 and changes nothing when the time is taken; otherwise later keys move up one index.
int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    if (at != keys_.end() && at->time == key.time) return -1;
    auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

// Checks for a clash before erasing, so a refused move leaves the curve intact. The index can
// change: with keys at 0, 1 and 2, moving key 0 to 1.5 returns 1.
int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys_[i].time == key.time) return -1;
    }
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length() || length() < 2) return;
    // At either end the key stands in for its missing neighbour, which gives a one-sided slope.
    const Keyframe& prev = keys_[index > 0 ? index - 1 : index];
    const Keyframe& next = keys_[index + 1 < length() ? index + 1 : index];
    float span = next.time - prev.time;
    float slope = span > 0.0f ? (next.value - prev.value) / span : 0.0f;
    // Weight 0 keeps the full slope and 1 flattens it: neighbours (0, 0) and (2, 10) give 5, or
    // 2.5 at weight 0.5.
    slope *= 1.0f - Mathf::Clamp01(weight);
    keys_[index].inTangent = slope;
    keys_[index].outTangent = slope;
}

}  // namespace engine
