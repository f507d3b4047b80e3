#pragma once
// The transforms a system keeps copies of, handed to it as they move. Each
// change of a watched transform's world pose, its own or an ancestor's,
// queues the transform here once, so the system reads what moved since it
// last looked instead of asking every transform it holds: a scene of
// twenty thousand still colliders costs nothing while they stand.
//
// One list per world, for the one system that keeps copies of poses (the
// physics). It must read the pose of each transform it is handed: a read
// is what lets an ancestor's next move reach the transform again. Several
// watchers of one transform (two colliders on one object) are counted.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

class World;

class MovedTransforms {
public:
    explicit MovedTransforms(World& world) : world_(world) {}
    ~MovedTransforms();
    MovedTransforms(const MovedTransforms&) = delete;
    MovedTransforms& operator=(const MovedTransforms&) = delete;

    // One more watcher of `t`. The transform is queued at once, so the next
    // take hands it out whatever happened to it before. Refused with a
    // logged error for a transform of another world.
    bool Watch(Transform& t);
    // One watcher fewer; the last one takes `t` off the list.
    void Unwatch(Transform& t);

    // Hands each transform queued since the last take to `visit`, once, in
    // the order they first moved, and empties the list. Moves made during
    // the visits stay queued for the next take.
    template <class Visit>
    void Take(Visit&& visit);
    bool empty() const { return moved_.empty(); }

private:
    friend class Transform;
    void Queue(Transform& t);
    // Forgets a queued transform that stops being watched or is freed.
    void Drop(Transform& t);
    // Keeps what was queued after the first `taken` entries.
    void KeepRest(size_t taken);

    World& world_;
    std::vector<Transform*> moved_;
};

template <class Visit>
void MovedTransforms::Take(Visit&& visit) {
    const size_t count = moved_.size();
    for (size_t i = 0; i < count; ++i) {
        Transform* t = moved_[i];
        if (!t) continue;
        moved_[i] = nullptr;
        t->movedAt_ = -1;
        visit(*t);
    }
    KeepRest(count);
}

}  // namespace engine
