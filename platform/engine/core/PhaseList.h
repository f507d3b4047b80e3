#pragma once
// The behaviours visited in one per-frame phase (FixedUpdate, Update or
// LateUpdate), in the order they joined. Removal during a pass leaves a
// hole that the pass skips; holes are closed once no pass is running, so
// hooks may enable, disable and destroy freely while the list is walked.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SafeCall.h"

namespace engine {

class PhaseList {
public:
    explicit PhaseList(int slot) : slot_(slot) {}

    void Add(Behaviour& b) {
        if (b.phaseSlot_[slot_] >= 0) return;
        if (running_ == 0 && holes_ > items_.size() / 2) Compact();
        b.phaseSlot_[slot_] = static_cast<int32_t>(items_.size());
        items_.push_back(&b);
    }
    void Remove(Behaviour& b) {
        int32_t at = b.phaseSlot_[slot_];
        if (at < 0) return;
        items_[static_cast<size_t>(at)] = nullptr;
        b.phaseSlot_[slot_] = -1;
        ++holes_;
    }
    // Behaviours that join during the pass wait for the next one.
    template <class F>
    void Run(F&& hook) {
        ++running_;
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            if (Behaviour* b = items_[i]) SafeCall([&] { hook(*b); });
        }
        if (--running_ == 0 && holes_ > 0) Compact();
    }
    size_t size() const { return items_.size() - holes_; }

private:
    void Compact() {
        size_t out = 0;
        for (Behaviour* b : items_) {
            if (!b) continue;
            b->phaseSlot_[slot_] = static_cast<int32_t>(out);
            items_[out++] = b;
        }
        items_.resize(out);
        holes_ = 0;
    }

    std::vector<Behaviour*> items_;
    int slot_;
    int running_ = 0;
    size_t holes_ = 0;
};

}  // namespace engine
