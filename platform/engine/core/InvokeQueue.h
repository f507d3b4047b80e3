#pragma once
// Delayed calls by method name (Behaviour::Invoke and InvokeRepeating) on
// scaled time. Entries hold their owner by handle, so a destroyed owner's
// calls are dropped rather than fired; an inactive or disabled owner's
// calls still fire, as scripts rely on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class TypeRegistry;

class InvokeQueue {
public:
    // rate <= 0 calls once.
    void Add(const Behaviour& owner, std::string method, double due, float rate);
    void Cancel(const Behaviour& owner);
    void Cancel(const Behaviour& owner, std::string_view method);
    bool IsInvoking(const Behaviour& owner) const;
    bool IsInvoking(const Behaviour& owner, std::string_view method) const;
    // Fires every call due at `now`, earliest first, each at most once.
    // Calls added or rescheduled while this runs wait for the next Run.
    void Run(double now, const TypeRegistry& types);
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t id = 0;
        Handle owner;
        // Shared, so a call holds on to its name without copying it while
        // the call may cancel its own entry.
        std::shared_ptr<const std::string> method;
        double due = 0;
        float rate = 0;
    };
    struct Due {
        double due;
        uint64_t id;
    };
    std::vector<Entry> entries_;
    // The due list's storage, kept between frames.
    std::vector<Due> dueSpare_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
