/*
 * Advances a clock through the chosen clip and copies the matching baked frame into the vertices
 * of the mesh held by the object's MeshFilter. Play resets the clock and shows the first frame at
 * once; Update moves the clock on by the frame time multiplied by `speed`.
 */
#include "meshanim/MeshAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/time/Time.h"

namespace meshanim {

bool MeshAnimator::Play(int index) {
    const MeshAnimationSet* set = animations.Get();
    const MeshAnimationClip* clip = set ? set->GetAnimation(index) : nullptr;
    // A failed call changes no playback state, so an animation already running goes on.
    if (!clip) {
        engine::Debug::LogError("MeshAnimator " + gameObject()->name() + ": no animation " +
                                std::to_string(index) + " in " +
                                (set ? "a set of " + std::to_string(set->animationCount()) : std::string("no set")) +
                                ".");
        return false;
    }
    index_ = index;
    time_ = 0.0f;
    frame_ = 0;
    playing_ = true;
    ShowFrame(*clip);
    return true;
}

void MeshAnimator::Update() {
    if (!playing_) return;
    const MeshAnimationSet* set = animations.Get();
    const MeshAnimationClip* clip = set ? set->GetAnimation(index_) : nullptr;
    // The set can have changed since Play accepted the index.
    if (!clip) {
        playing_ = false;
        return;
    }
    time_ += engine::Time::deltaTime() * speed;
    const float length = clip->length();
    const int count = static_cast<int>(clip->frames.size());
    if (clip->loop) {
        time_ = std::fmod(time_, length);
        // fmod keeps the sign, so a negative speed can give -0.25; with a length of 1 that wraps
        // to 0.75.
        if (time_ < 0.0f) time_ += length;
    } else if (time_ >= length) {
        time_ = length;
        playing_ = false;
    }
    int frame = static_cast<int>(std::floor(time_ * clip->fps));
    // A finished clip of 12 frames at 12 fps has time 1 and computes frame 12, which is cut to 11,
    // the last one.
    frame_ = frame < 0 ? 0 : (frame >= count ? count - 1 : frame);
    ShowFrame(*clip);
}

void MeshAnimator::ShowFrame(const MeshAnimationClip& clip) {
    auto* filter = GetComponent<engine::MeshFilter>();
    engine::Mesh* mesh = filter ? filter->mesh() : nullptr;
    if (!mesh) return;
    const std::vector<engine::Vector3>& positions = clip.frames[static_cast<size_t>(frame_)];
    if (positions.size() != mesh->vertices.size()) {
        // Played on a mesh it was not baked for: counted on, never drawn.
        if (!warnedMismatch_)
            engine::Debug::LogError("MeshAnimator " + gameObject()->name() + ": the animation has " +
                                    std::to_string(positions.size()) + " vertices, the mesh " +
                                    std::to_string(mesh->vertices.size()) + ".");
        warnedMismatch_ = true;
        return;
    }
    mesh->vertices = positions;
    mesh->RecalculateBounds();
}

}  // namespace meshanim
