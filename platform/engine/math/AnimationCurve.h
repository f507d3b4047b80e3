#pragma once
// A curve of keys (time, value, in and out tangents) evaluated by cubic
// Hermite interpolation between neighbouring keys; authored curves drive
// eases and animated values. Outside its keys the curve clamps, loops or
// ping-pongs as its wrap modes say. No keys evaluate to 0.

#include <initializer_list>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

// Slopes are value units per time unit. An infinite tangent on either side
// of a segment makes it a step that holds the left key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

enum class WrapMode {
    Default = 0,
    Once = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
    Clamp = Once
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of keys sharing a time the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys)
        : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // A straight line through (timeStart, valueStart) and (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped ease with flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[index]; }
    // Index of the new key, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces the key at index and re-sorts; returns its new index, or -1
    // for a bad index or a time already taken by another key.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    // Sets both tangents of a key to the slope between its neighbours,
    // blended with a flat tangent by weight (0 = smooth, 1 = flat).
    void SmoothTangents(int index, float weight);

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
