/*
 * Keeps one list of entries per name and delivers a post by walking that list in place. Components
 * and handlers share the list, so they run in one common order. Removing only marks an entry,
 * since erasing would shift the indexes under a post still walking; Sweep erases the marked ones
 * once the list's `posting` count is back at zero. A called method can therefore add, remove or
 * post again, even for the same name.
 */
#include "notify/NotificationCenter.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"

namespace notify {

namespace {
// What DefaultCenter answers with no world: it refuses every registration,
// so it never holds anything and a post through it reaches no one.
NotificationCenter nowhere{nullptr, NotificationCenter::Inert{}};
}  // namespace

// The world takes ownership of the centre it is given, so ask again at each use; a reference kept
// across a change of world may outlive its centre.
NotificationCenter& NotificationCenter::DefaultCenter() {
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::ReportNoWorld("NotificationCenter");
        return nowhere;
    }
    if (NotificationCenter* center = world->GetService<NotificationCenter>()) return *center;
    return world->AddService(std::make_unique<NotificationCenter>(&world->types()));
}

void NotificationCenter::AddObserver(const engine::Component* observer, std::string_view name) {
    if (inert_) return;
    if (!observer) {
        engine::Debug::LogError("AddObserver: no observer for \"" + std::string(name) + "\".");
        return;
    }
    auto it = lists_.find(name);
    if (it == lists_.end()) it = lists_.emplace(std::string(name), List{}).first;
    List& list = it->second;
    const engine::Handle handle = observer->GetHandle();
    // Handler entries are passed over, so a component can observe a name and also own handlers for
    // it. Removed entries do not count either: registering again during a post appends a new one.
    for (const Entry& e : list.entries) {
        if (!e.removed && !e.handler && e.observer.GetHandle() == handle) return;
    }
    Entry e;
    e.observer = engine::Ref<engine::Component>(observer);
    list.entries.push_back(std::move(e));
}

void NotificationCenter::RemoveObserver(const engine::Component* observer, std::string_view name) {
    auto it = lists_.find(name);
    if (!observer || it == lists_.end()) return;
    List& list = it->second;
    for (Entry& e : list.entries) {
        if (!e.removed && !e.handler && e.observer.GetHandle() == observer->GetHandle()) {
            e.removed = true;
            list.needsSweep = true;
        }
    }
    if (list.posting == 0) Sweep(list);
}

NotificationCenter::HandlerId NotificationCenter::AddHandler(
    const engine::Component* owner, std::string_view name,
    std::function<void(Notification&)> handler) {
    if (inert_) return 0;
    if (!owner || !handler) {
        engine::Debug::LogError("AddHandler: no owner or handler for \"" + std::string(name) + "\".");
        return 0;
    }
    auto it = lists_.find(name);
    if (it == lists_.end()) it = lists_.emplace(std::string(name), List{}).first;
    Entry e;
    e.observer = engine::Ref<engine::Component>(owner);
    // Ids start at 1, because 0 is what a refused call returns and what plain observer entries
    // carry. Duplicates are not looked for: the same function added twice runs twice, under two
    // ids.
    e.handlerId = ++nextHandlerId_;
    e.handler = std::make_shared<std::function<void(Notification&)>>(std::move(handler));
    it->second.entries.push_back(std::move(e));
    return nextHandlerId_;
}

void NotificationCenter::RemoveHandler(std::string_view name, HandlerId id) {
    auto it = lists_.find(name);
    // Plain observers have handlerId 0, so without this test an id of 0 would remove them all.
    if (id == 0 || it == lists_.end()) return;
    List& list = it->second;
    for (Entry& e : list.entries) {
        if (!e.removed && e.handlerId == id) {
            e.removed = true;
            list.needsSweep = true;
        }
    }
    if (list.posting == 0) Sweep(list);
}

// Must run only while `posting` is 0. The entries that stay keep their order, and with it the
// delivery order.
void NotificationCenter::Sweep(List& list) {
    if (!list.needsSweep) return;
    std::erase_if(list.entries, [](const Entry& e) { return e.removed; });
    list.needsSweep = false;
}

void NotificationCenter::PostNotification(const engine::Object* sender, std::string_view name,
                                          std::any data) {
    Notification notification(sender, std::string(name), std::move(data));
    PostNotification(notification);
}

void NotificationCenter::PostNotification(Notification& notification) {
    const std::string& name = notification.name();
    auto it = lists_.find(name);
    if (it == lists_.end()) {
        engine::Debug::Log("Notify list not found in PostNotification: " + name);
        return;
    }
    if (!types_) {
        engine::Debug::LogError("PostNotification " + name + ": no world to deliver in.");
        return;
    }
    List& list = it->second;
    // Remembered before the first call, so a post made without a sender runs to the end and is not
    // taken for one whose sender has gone.
    const bool hadSender = notification.sender() != nullptr;
    const engine::MethodArg arg = engine::Ref<engine::Object>(&notification);

    // Observers of one name are mostly of one type, so the method found for
    // the last type is tried first.
    const std::type_info* lastType = nullptr;
    const engine::MethodInfo* lastMethod = nullptr;

    // Counts nested posts of this name: the outer one makes it 1, one made inside a handler 2, and
    // the sweep waits until both have ended.
    ++list.posting;
    // Observers added by handlers sit past `count` and wait for the next
    // post; entries are read by index since handlers may grow the list.
    const size_t count = list.entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (hadSender && !notification.sender()) break;
        Entry& entry = list.entries[i];
        if (entry.removed) continue;
        engine::Component* observer = entry.observer.Get();
        if (!observer) {
            entry.removed = true;
            list.needsSweep = true;
            continue;
        }
        if (entry.handler) {
            // The call goes through this copy; `entry` must not be used afterwards, since a
            // registration made by the handler can reallocate the vector.
            auto handler = entry.handler;
            engine::SafeCall([&] { (*handler)(notification); });
            continue;
        }
        const std::type_info& type = typeid(*observer);
        if (lastType != &type) {
            lastType = &type;
            // A failed search is remembered too: three observers in a row of a type without the
            // method cost one search but log three errors.
            lastMethod = types_->FindMethod(*observer, name, engine::MethodArgKind::Object);
        }
        if (!lastMethod) {
            engine::Debug::LogError("PostNotification " + name + ": " +
                                    types_->TypeNameOf(*observer) + " has no method " + name + ".");
            continue;
        }
        const engine::MethodInfo* method = lastMethod;
        engine::SafeCall([&] { method->call(*observer, arg); });
    }
    if (--list.posting == 0) Sweep(list);
}

// Counts handlers as well as observers. An entry whose component is gone is left out even before a
// post has dropped it.
int NotificationCenter::ObserverCount(std::string_view name) const {
    auto it = lists_.find(name);
    if (it == lists_.end()) return 0;
    int n = 0;
    for (const Entry& e : it->second.entries) {
        if (!e.removed && e.observer) ++n;
    }
    return n;
}

}  // namespace notify
