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
    Event(const Event& other) {
        if (other.shared_ && !other.shared_->persistent.empty())
            state().persistent = other.shared_->persistent;
    }
    Event& operator=(const Event& other) {
        if (this != &other && (shared_ || other.shared_))
            state().persistent = other.persistentListeners();
        return *this;
    }
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // From now on this event and `source` hold one set of listeners, code
    // and persistent alike: a listener added to either is called when
    // either is raised. The listeners this event had are dropped; its owner
    // stays its own.
    void Share(const Event& source) { shared_ = source.statePtr(); }

    // Returns an id for RemoveListener; never 0.
    ListenerId AddListener(Callback callback) {
        Listeners& s = state();
        auto entry = std::make_shared<Entry>();
        entry->id = ++s.nextId;
        entry->callback = std::move(callback);
        s.code.push_back(std::move(entry));
        return s.code.back()->id;
    }
    void RemoveListener(ListenerId id) {
        if (!shared_) return;
        auto& code = shared_->code;
        for (size_t i = 0; i < code.size(); ++i) {
            if (code[i]->id == id) {
                code[i]->removed = true;
                code.erase(code.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    // Code listeners only; persistent ones stay, as in the editor.
    void RemoveAllListeners() {
        if (!shared_) return;
        for (auto& e : shared_->code) e->removed = true;
        shared_->code.clear();
    }
    int listenerCount() const { return shared_ ? static_cast<int>(shared_->code.size()) : 0; }

    void AddPersistentListener(PersistentListener listener) {
        state().persistent.push_back(std::move(listener));
    }
    void AddPersistentListener(const Object* target, std::string methodName,
                               MethodArg argument = {}) {
        state().persistent.push_back({Ref<Object>(target), std::move(methodName),
                                      std::move(argument), PersistentArgMode::Constant});
    }
    const std::vector<PersistentListener>& persistentListeners() const {
        return state().persistent;
    }
    std::vector<PersistentListener>& persistentListeners() { return state().persistent; }
    int GetPersistentEventCount() const {
        return shared_ ? static_cast<int>(shared_->persistent.size()) : 0;
    }
    void RemovePersistentListeners() {
        if (shared_) shared_->persistent.clear();
    }

    // While set, Invoke stops calling listeners as soon as the owner is gone
    // (a listener may destroy the object whose event is being raised).
    void SetOwner(const Object* owner) { owner_ = Ref<Object>(owner); }

    // Persistent listeners first, then code listeners, both in the order
    // they were added.
    void Invoke(Args... args) {
        // Locals only from here on: a listener may destroy the owner, and
        // this event with it.
        if (!shared_) return;
        const Ref<Object> owner = owner_;
        const bool owned = owner.GetHandle().index != 0;
        auto ownerGone = [&] { return owned && !owner; };
        const std::vector<PersistentListener> persistent = shared_->persistent;
        const std::vector<std::shared_ptr<Entry>> listeners = shared_->code;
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

    struct Listeners {
        std::vector<std::shared_ptr<Entry>> code;
        std::vector<PersistentListener> persistent;
        ListenerId nextId = 0;
    };
    // Made on first use, so an event nobody listens to costs nothing.
    const std::shared_ptr<Listeners>& statePtr() const {
        if (!shared_) shared_ = std::make_shared<Listeners>();
        return shared_;
    }
    Listeners& state() const { return *statePtr(); }

    // Shared with other events only through Share.
    mutable std::shared_ptr<Listeners> shared_;
    Ref<Object> owner_;
};

}  // namespace engine
