#include "engine/core/Object.h"

namespace engine {

ObjectTable& ObjectTable::Instance() {
    static ObjectTable table;
    return table;
}

ObjectTable::ObjectTable() { slots_.resize(1); }

Handle ObjectTable::Register(Object* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    ++live_;
    return Handle{index, slots_[index].generation};
}

void ObjectTable::Unregister(Handle handle) {
    if (handle.index == 0 || handle.index >= slots_.size()) return;
    Slot& slot = slots_[handle.index];
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    // Generation 0 is skipped so a default Handle can never match a slot.
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(handle.index);
    --live_;
}

namespace {
int32_t nextInstanceId = 0;
}

Object::Object() {
    handle_ = ObjectTable::Instance().Register(this);
    // Scene objects count down and assets up in the original platform; only
    // uniqueness matters to the game, so one sequence serves both.
    instanceId_ = ++nextInstanceId;
}

Object::~Object() { ObjectTable::Instance().Unregister(handle_); }

}  // namespace engine
