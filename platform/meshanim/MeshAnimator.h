#pragma once
// Plays one baked animation of a MeshAnimationSet at a time, chosen by its
// index in the set, and writes the current frame's vertex positions into
// the object's own copy of its MeshFilter's mesh. Time runs on the scaled
// clock; a looping animation wraps, another holds its last frame and stops.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "meshanim/MeshAnimationSet.h"

namespace meshanim {

class MeshAnimator : public engine::Behaviour {
public:
    engine::Ref<MeshAnimationSet> animations;
    // Multiplies the clock; 0 holds the current frame.
    float speed = 1.0f;

    // Starts animation `index` from its first frame. An index the set does
    // not hold (or no set) is logged and leaves the player as it was.
    bool Play(int index);
    void Stop() { playing_ = false; }

    bool isPlaying() const { return playing_; }
    // The animation last started, -1 before any.
    int currentIndex() const { return index_; }
    // The frame shown, 0 before any.
    int currentFrame() const { return frame_; }
    // Seconds into the current pass.
    float time() const { return time_; }

    void Update() override;

private:
    void ShowFrame(const MeshAnimationClip& clip);

    bool playing_ = false;
    int index_ = -1;
    int frame_ = 0;
    float time_ = 0.0f;
    bool warnedMismatch_ = false;
};

}  // namespace meshanim
