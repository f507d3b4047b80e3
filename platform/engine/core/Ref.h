#pragma once
// Weak handle to an engine Object. It tests false once its object is gone
// (at the end of the frame for Destroy, at once for DestroyImmediate), so a
// test for none also holds for a destroyed object.

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : handle_(object ? object->GetHandle() : Handle{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : handle_(other.GetHandle()) {}

    T* Get() const {
        // Handles are only ever made from a T (or a subclass), so the static
        // cast is sound whenever the slot still holds that object.
        return static_cast<T*>(ObjectTable::Lookup(handle_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }

    Handle GetHandle() const { return handle_; }
    void Reset() { handle_ = Handle{}; }

    // Identity comparison: two handles are equal when they were made from
    // the same object (a destroyed object still equals its own handle).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle_ == other.GetHandle();
    }
    bool operator==(std::nullptr_t) const { return IsNone(); }

private:
    Handle handle_;
};

// Down-cast of a handle, checked.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine
