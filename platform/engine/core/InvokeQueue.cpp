/*
 * Holds delayed calls in an unsorted list; Run picks the due ones, sorts them and calls each by
 * name through the type registry. The called methods may add, cancel or destroy while Run is under
 * way, so it walks a separate list of ids and finds each entry again just before its call.
 */
#include "engine/core/InvokeQueue.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/SafeCall.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// Frame times are sums of float deltas; a call due at 1.0 must fire in the
// frame whose time reads 0.99999994.
constexpr double kDueSlack = 1e-5;
}  // namespace

void InvokeQueue::Add(const Behaviour& owner, std::string method, double due, float rate) {
    entries_.push_back({nextId_++, owner.GetHandle(),
                        std::make_shared<const std::string>(std::move(method)), due, rate});
}

void InvokeQueue::Cancel(const Behaviour& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner.GetHandle(); });
}

void InvokeQueue::Cancel(const Behaviour& owner, std::string_view method) {
    std::erase_if(entries_, [&](const Entry& e) {
        return e.owner == owner.GetHandle() && *e.method == method;
    });
}

bool InvokeQueue::IsInvoking(const Behaviour& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.owner == owner.GetHandle(); });
}

bool InvokeQueue::IsInvoking(const Behaviour& owner, std::string_view method) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.owner == owner.GetHandle() && *e.method == method;
    });
}

void InvokeQueue::Run(double now, const TypeRegistry& types) {
    if (entries_.empty()) return;
    // Dead owners first, so nothing of a destroyed behaviour fires.
    std::erase_if(entries_,
                  [](const Entry& e) { return !ObjectTable::Lookup(e.owner); });

    std::vector<Due> due;
    due.swap(dueSpare_);
    for (const Entry& e : entries_) {
        if (e.due <= now + kDueSlack) due.push_back({e.due, e.id});
    }
    // Calls due at the same time fire in the order they were added, since ids only grow.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.id < b.id;
    });

    for (const Due& d : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.id == d.id; });
        if (it == entries_.end()) continue;  // cancelled by an earlier call
        auto* owner = static_cast<Behaviour*>(ObjectTable::Lookup(it->owner));
        std::shared_ptr<const std::string> method = it->method;
        // The entry is settled before the call, so a one-shot no longer counts as invoking inside
        // its own method and a Cancel there ends a repeat. The next time counts from the old due
        // time, not from now: due 1.0 with rate 0.5, run at 3.0, fires once and becomes 1.5, so
        // the next Run fires it again.
        if (it->rate > 0.0f) {
            it->due += it->rate;
        } else {
            entries_.erase(it);
        }
        if (!owner) continue;
        SafeCall([&] { types.Call(*owner, *method, {}); });
    }
    due.clear();
    dueSpare_.swap(due);
}

}  // namespace engine
