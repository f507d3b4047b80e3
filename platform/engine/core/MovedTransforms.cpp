/*
 * Maintains the queue that Take empties. Each queued transform stores its slot in movedAt_, with
 * -1 for not queued, so it can be dropped without a search. A dropped one leaves a null in its
 * slot, which keeps the other slots valid even during a Take.
 */
#include "engine/core/MovedTransforms.h"

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace engine {

MovedTransforms::~MovedTransforms() {
    // The world's objects are gone by now; nothing queued is touched again.
    for (Transform* t : moved_) {
        if (t) t->movedAt_ = -1;
    }
}

bool MovedTransforms::Watch(Transform& t) {
    const GameObject* go = t.gameObject();
    if (!go || go->world() != &world_) {
        Debug::LogError("Transform '" + t.GetName() +
                        "' belongs to another world; its moves are not watched here.");
        return false;
    }
    if (t.watchers_ == std::numeric_limits<decltype(t.watchers_)>::max()) {
        Debug::LogError("Transform '" + t.GetName() + "' has as many watchers as it can count.");
        return false;
    }
    ++t.watchers_;
    // One already queued keeps its slot, so a second watcher doesn't add it twice.
    if (t.movedAt_ < 0) Queue(t);
    return true;
}

void MovedTransforms::Unwatch(Transform& t) {
    if (t.watchers_ == 0) return;
    if (--t.watchers_ == 0) Drop(t);
}

void MovedTransforms::Queue(Transform& t) {
    t.movedAt_ = static_cast<int32_t>(moved_.size());
    moved_.push_back(&t);
}

void MovedTransforms::Drop(Transform& t) {
    const int32_t at = t.movedAt_;
    if (at >= 0 && static_cast<size_t>(at) < moved_.size() && moved_[at] == &t)
        moved_[at] = nullptr;
    t.movedAt_ = -1;
}

void MovedTransforms::KeepRest(size_t taken) {
    if (taken >= moved_.size()) {
        moved_.clear();  // keeps its storage: a steady step allocates nothing
        return;
    }
    moved_.erase(moved_.begin(), moved_.begin() + static_cast<std::ptrdiff_t>(taken));
    // The entries moved down, so their stored slots must follow: with taken at 3, the entry at 4
    // is now at 1.
    for (size_t i = 0; i < moved_.size(); ++i) {
        if (moved_[i]) moved_[i]->movedAt_ = static_cast<int32_t>(i);
    }
}

}  // namespace engine
