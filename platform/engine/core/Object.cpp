#include "engine/core/Object.h"

#include "engine/log/Debug.h"

namespace engine {

namespace {
// Table numbers are never reused within a run, so a handle kept from a
// world that is gone can never match a slot of a later one.
uint32_t nextTableId = 0;
}  // namespace

ObjectTable::ObjectTable() : id_(++nextTableId) {
    slots_.resize(1);
}

ObjectTable::~ObjectTable() {
    if (bound_ == this) bound_ = nullptr;
    for (Slot& slot : slots_) {
        if (slot.object) slot.object->table_ = nullptr;
    }
}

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
    return Handle{index, slots_[index].generation, id_};
}

void ObjectTable::Unregister(Handle handle) {
    if (handle.table != id_ || handle.index == 0 || handle.index >= slots_.size()) return;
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
    table_ = ObjectTable::Current();
    if (table_) {
        handle_ = table_->Register(this);
    } else {
        Debug::LogError("An object was made with no world: handles to it read as none.");
    }
    // Scene objects count down and assets up in the original platform; only
    // uniqueness matters to the game, so one sequence serves both.
    instanceId_ = ++nextInstanceId;
}

Object::~Object() {
    if (table_) table_->Unregister(handle_);
}

}  // namespace engine

// Object's static helpers act on the current world.
#include "engine/core/LifeCycle.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

void Object::Destroy(const Object* object, float delay) {
    if (World* w = World::Current()) w->lifeCycle().Destroy(const_cast<Object*>(object), delay);
}

void Object::DestroyImmediate(const Object* object) {
    if (World* w = World::Current()) w->lifeCycle().DestroyImmediate(const_cast<Object*>(object));
}

void Object::DontDestroyOnLoad(const Object* object) {
    World* w = World::Current();
    if (!w || !object) return;
    auto* go = dynamic_cast<GameObject*>(const_cast<Object*>(object));
    if (!go) {
        if (auto* c = dynamic_cast<const Component*>(object)) go = c->gameObject();
    }
    if (!go) return;
    if (go->parent()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root "
            "GameObjects.");
        return;
    }
    w->MoveGameObjectToScene(go, w->PersistentScene());
}

}  // namespace engine
