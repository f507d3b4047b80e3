#pragma once
// The notification centre: observers register for a name, and a post of
// that name calls each observer's method of the same name (registered with
// the type registry, taking the Notification or nothing). Delivery is a
// direct, synchronous call in registration order; a post made by a handler
// is delivered at once, before the outer post goes on. One centre per
// world; DefaultCenter() answers the current world's.
//
//   NotificationCenter::DefaultCenter().AddObserver(this, names::ParkComplete);
//   NotificationCenter::DefaultCenter().PostNotification(this, names::ParkComplete);

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "notify/Notification.h"

namespace notify {

class NotificationCenter {
public:
    // Calls methods through `types`; a centre without a registry delivers
    // nothing.
    explicit NotificationCenter(const engine::TypeRegistry* types) : types_(types) {}
    // A centre that refuses every registration, so it never holds state.
    struct Inert {};
    NotificationCenter(const engine::TypeRegistry* types, Inert) : types_(types), inert_(true) {}
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The current world's centre, made on first use. Without a world (a
    // logged error), an inert centre: it keeps no registration and
    // delivers nothing.
    static NotificationCenter& DefaultCenter();

    // A second registration of the same observer for the same name is
    // ignored. An observer added during a post of that name first hears
    // the next post.
    void AddObserver(const engine::Component* observer, std::string_view name);
    // Takes effect at once, also for a post in progress.
    void RemoveObserver(const engine::Component* observer, std::string_view name);

    // For listeners that are not components (graph tasks): `handler` runs
    // for each post of `name`, in registration order with the observers,
    // while `owner` lives. The id removes it.
    using HandlerId = uint64_t;
    HandlerId AddHandler(const engine::Component* owner, std::string_view name,
                         std::function<void(Notification&)> handler);
    // Takes effect at once, also for a post in progress.
    void RemoveHandler(std::string_view name, HandlerId id);

    // Calls every live observer of `name` in registration order, also one
    // that is disabled or whose object is inactive (a hidden panel still
    // keeps its state current). Observers whose object has been destroyed
    // are skipped and dropped after the post; removed ones are skipped. A
    // post whose sender is destroyed by a handler stops there. A name
    // nobody ever registered for logs
    // "Notify list not found in PostNotification: <name>".
    void PostNotification(const engine::Object* sender, std::string_view name, std::any data = {});
    void PostNotification(Notification& notification);

    // Registrations of `name` that are still live.
    int ObserverCount(std::string_view name) const;

private:
    struct Entry {
        engine::Ref<engine::Component> observer;
        bool removed = false;
        HandlerId handlerId = 0;
        // Shared so a post can keep it alive while the handler edits the list.
        std::shared_ptr<std::function<void(Notification&)>> handler;
    };
    struct List {
        std::vector<Entry> entries;
        int posting = 0;
        bool needsSweep = false;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static void Sweep(List& list);

    const engine::TypeRegistry* types_;
    // Lists are never erased, so a reference to one stays valid while
    // handlers add names (the map's nodes do not move).
    std::unordered_map<std::string, List, NameHash, std::equal_to<>> lists_;
    HandlerId nextHandlerId_ = 0;
    bool inert_ = false;
};

}  // namespace notify
