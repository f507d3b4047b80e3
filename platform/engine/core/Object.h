#pragma once
// Base of everything whose life the engine owns: scene objects, components
// and assets. Every live Object has a slot in the ObjectTable of the world
// it was made in; others hold Ref<T> handles into that table, never raw
// pointers across frames, so a destroyed object reads as none instead of
// dangling, and a handle from another world reads as none too.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A slot index plus the generation the slot had when the handle was made,
// and the table (one per world, numbered for the run) that holds the slot.
// Index 0 is never used, so a zero handle is "none".
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    uint32_t table = 0;
    friend bool operator==(Handle, Handle) = default;
};

class Object;
template <class T>
class Ref;
class Transform;
struct Vector3;
struct Quaternion;

// Slot table behind Ref<T>, owned by a World. Lookups check the table,
// range, liveness and generation in every build; a stale handle, or one
// made in another world, resolves to nullptr. Objects made while no world
// is current get no slot (their handle is none) and say so in the log.
class ObjectTable {
public:
    ObjectTable();
    // Objects that outlive their world (an asset a test still holds) are
    // told their table is gone, so their own end touches nothing.
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    // The current world's table (the world binds it); null with no world.
    static ObjectTable* Current() { return bound_; }
    static void Bind(ObjectTable* table) { bound_ = table; }
    // Resolves through the current world's table.
    static Object* Lookup(Handle handle) {
        return bound_ ? bound_->Resolve(handle) : nullptr;
    }

    Handle Register(Object* object);
    void Unregister(Handle handle);

    Object* Resolve(Handle handle) const {
        if (handle.table != id_ || handle.index == 0 || handle.index >= slots_.size()) {
            return nullptr;
        }
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

    size_t LiveCount() const { return live_; }
    uint32_t id() const { return id_; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static inline ObjectTable* bound_ = nullptr;
    uint32_t id_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Components answer with their object's name.
    virtual const std::string& GetName() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return GetName(); }
    // Stable for the object's life and never reused within a run.
    int32_t GetInstanceID() const { return instanceId_; }
    Handle GetHandle() const { return handle_; }

    // True once destruction has been requested (Destroy) even though the
    // object still lives until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }
    void MarkDestroyRequested() { destroyRequested_ = true; }

    // Destroys a GameObject (with its children and components) or a
    // component at the end of the frame, or after `delay` scaled seconds.
    static void Destroy(const Object* object, float delay = 0.0f);
    template <class T>
    static void Destroy(const Ref<T>& object, float delay = 0.0f);
    // Destroys at once, hooks included. A hook may destroy its own
    // component this way as long as it touches no member afterwards.
    static void DestroyImmediate(const Object* object);
    template <class T>
    static void DestroyImmediate(const Ref<T>& object);
    // Moves a root object (or a component's root object) to the persistent
    // scene, which survives scene loads.
    static void DontDestroyOnLoad(const Object* object);

    // Copies a GameObject hierarchy, or the hierarchy of a component's
    // object (returning the copy's matching component). Field values are
    // copied; references into the copied hierarchy point at the copies,
    // references elsewhere stay. The copy's name gets "(Clone)". A
    // hierarchy of more than Cloner::kMaxObjects (20,000) objects is refused
    // with a logged error and gives null.
    template <class T>
    static T* Instantiate(const T* original);
    template <class T>
    static T* Instantiate(const Ref<T>& original);
    // Under `parent`; the copy keeps its local pose unless
    // instantiateInWorldSpace, which keeps its world pose.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent,
                          bool instantiateInWorldSpace = false);
    template <class T>
    static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);

    // Components of type T (or GameObjects when T is GameObject) of the
    // loaded scenes, in creation order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

private:
    friend class ObjectTable;
    std::string name_;
    ObjectTable* table_ = nullptr;
    Handle handle_;
    int32_t instanceId_ = 0;
    bool destroyRequested_ = false;
};

}  // namespace engine
