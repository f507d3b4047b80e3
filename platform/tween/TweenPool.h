#pragma once
// Storage of tween records: fixed-size chunks of hot and cold parts, indexed
// by slot, with a free list. Chunks never move, so a record's address (and a
// callback stored in it) stays valid while new tweens are made during an
// update; within a chunk the hot parts lie side by side for the frame loop.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "tween/TweenRecord.h"

namespace tween::detail {

class TweenPool {
public:
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;

    // A slot with default settings, phase Waiting, generation unchanged.
    uint32_t Acquire();
    // Drops the record's callbacks and captured state and frees the slot.
    void Release(uint32_t index);

    Hot& HotAt(uint32_t index) {
        return chunks_[index >> kChunkBits]->hot[index & (kChunkSize - 1)];
    }
    const Hot& HotAt(uint32_t index) const {
        return chunks_[index >> kChunkBits]->hot[index & (kChunkSize - 1)];
    }
    Cold& ColdAt(uint32_t index) {
        return chunks_[index >> kChunkBits]->cold[index & (kChunkSize - 1)];
    }
    const Cold& ColdAt(uint32_t index) const {
        return chunks_[index >> kChunkBits]->cold[index & (kChunkSize - 1)];
    }

    // True while the key names a record that has not been killed.
    bool IsLive(Key key) const {
        if (key.generation == 0 || key.index >= size_) return false;
        const Hot& hot = HotAt(key.index);
        return hot.generation == key.generation && hot.phase != Phase::Free &&
               hot.phase != Phase::Dead;
    }
    Key KeyOf(uint32_t index) const { return {index, HotAt(index).generation}; }
    uint32_t Size() const { return size_; }

private:
    struct Chunk {
        std::array<Hot, kChunkSize> hot;
        std::array<Cold, kChunkSize> cold;
    };
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<uint32_t> free_;
    uint32_t size_ = 0;
};

}  // namespace tween::detail
