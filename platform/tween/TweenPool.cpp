#include "tween/TweenPool.h"

namespace tween::detail {

uint32_t TweenPool::Acquire() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        if ((size_ >> kChunkBits) >= chunks_.size()) chunks_.push_back(std::make_unique<Chunk>());
        index = size_++;
    }
    Hot& hot = HotAt(index);
    uint32_t generation = hot.generation;
    hot = Hot{};
    hot.generation = generation;
    hot.phase = Phase::Waiting;
    return index;
}

void TweenPool::Release(uint32_t index) {
    Hot& hot = HotAt(index);
    uint32_t generation = hot.generation;
    hot = Hot{};
    // A slot comes back with a new generation, so every old key reads stale.
    hot.generation = generation + 1 == 0 ? 1 : generation + 1;
    hot.phase = Phase::Free;
    ColdAt(index) = Cold{};
    free_.push_back(index);
}

}  // namespace tween::detail
