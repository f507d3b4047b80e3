#pragma once
// A typed, serialisable event: listeners added in code plus persistent
// listeners (target object + method name, with a constant argument or the
// event's own argument) as scene files store them. Invoke is re-entrant: it
// walks a stable snapshot, skips listeners removed meanwhile, runs listeners
// added meanwhile only from the next Invoke, and stops once its owner dies.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/MethodArg.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SafeCall.h"

namespace engine {

// How a persistent listener passes its argument.
enum class PersistentArgMode {
    Constant,      // the stored `argument` (none for a method without one)
    EventDefined,  // the event's first argument
};

// One listener bound by name. The target is a component, or a GameObject
// (the first of its components with a registered method of that name).
struct PersistentListener {
    Ref<Object> target;
    std::string methodName;
    MethodArg argument;
    PersistentArgMode mode = PersistentArgMode::Constant;
};

namespace detail {
// Calls a registered method through the world's TypeRegistry. Quietly does
// nothing when the target is gone; an unknown method is logged once per call.
void CallPersistentListener(const PersistentListener& listener, const MethodArg* eventArg);

template <class A>
bool ToMethodArg(const A& value, MethodArg& out) {
    using V = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
                  std::is_same_v<V, std::string>) {
        out = value;
        return true;
    } else if constexpr (std::is_same_v<V, double>) {
        out = static_cast<float>(value);
        return true;
    } else if constexpr (std::is_convertible_v<V, std::string_view>) {
        out = std::string(std::string_view(value));
        return true;
    } else if constexpr (std::is_pointer_v<V> &&
                         std::is_base_of_v<Object, std::remove_pointer_t<V>>) {
        out = Ref<Object>(value);
        return true;
    } else {
        return false;
    }
}
}  // namespace detail

template <class... Args>
class Event {
public:
    using ListenerId = uint32_t;
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // Copies carry the persistent listeners only: code listeners belong to
    // whoever added them, not to a copied object.
    Event(const Event& other) : persistent_(other.persistent_) {}
    Event& operator=(const Event& other) {
        if (this != &other) persistent_ = other.persistent_;
        return *this;
    }
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // Returns an id for RemoveListener; never 0.
    ListenerId AddListener(Callback callback) {
        auto entry = std::make_shared<Entry>();
        entry->id = ++nextId_;
        entry->callback = std::move(callback);
        listeners_.push_back(std::move(entry));
        return listeners_.back()->id;
    }
    void RemoveListener(ListenerId id) {
        for (size_t i = 0; i < listeners_.size(); ++i) {
            if (listeners_[i]->id == id) {
                listeners_[i]->removed = true;
                listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    // Code listeners only; persistent ones stay, as in the editor.
    void RemoveAllListeners() {
        for (auto& e : listeners_) e->removed = true;
        listeners_.clear();
    }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void AddPersistentListener(PersistentListener listener) {
        persistent_.push_back(std::move(listener));
    }
    void AddPersistentListener(const Object* target, std::string methodName,
                               MethodArg argument = {}) {
        persistent_.push_back({Ref<Object>(target), std::move(methodName), std::move(argument),
                               PersistentArgMode::Constant});
    }
    const std::vector<PersistentListener>& persistentListeners() const { return persistent_; }
    std::vector<PersistentListener>& persistentListeners() { return persistent_; }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    void RemovePersistentListeners() { persistent_.clear(); }

    // While set, Invoke stops calling listeners as soon as the owner is gone
    // (a listener may destroy the object whose event is being raised).
    void SetOwner(const Object* owner) { owner_ = Ref<Object>(owner); }

    // Persistent listeners first, then code listeners, both in the order
    // they were added.
    void Invoke(Args... args) {
        // Locals only from here on: a listener may destroy the owner, and
        // this event with it.
        const Ref<Object> owner = owner_;
        const bool owned = owner.GetHandle().index != 0;
        auto ownerGone = [&] { return owned && !owner; };
        const std::vector<PersistentListener> persistent = persistent_;
        const std::vector<std::shared_ptr<Entry>> listeners = listeners_;
        if (!persistent.empty()) {
            MethodArg eventArg;
            const MethodArg* eventArgPtr = nullptr;
            if constexpr (sizeof...(Args) > 0) {
                if (FirstToMethodArg(eventArg, args...)) eventArgPtr = &eventArg;
            }
            for (const PersistentListener& p : persistent) {
                if (ownerGone()) return;
                detail::CallPersistentListener(p, eventArgPtr);
            }
        }
        for (const auto& entry : listeners) {
            if (ownerGone()) return;
            if (entry->removed || !entry->callback) continue;
            SafeCall([&] { entry->callback(args...); });
        }
    }

private:
    struct Entry {
        ListenerId id = 0;
        Callback callback;
        bool removed = false;
    };

    template <class First, class... Rest>
    static bool FirstToMethodArg(MethodArg& out, const First& first, const Rest&...) {
        return detail::ToMethodArg(first, out);
    }

    std::vector<std::shared_ptr<Entry>> listeners_;
    std::vector<PersistentListener> persistent_;
    Ref<Object> owner_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
