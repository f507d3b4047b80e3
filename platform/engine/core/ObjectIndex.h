#pragma once
// The world's lookup tables for the object queries: live GameObjects by
// name and by tag, and live components by their exact class, each list in
// creation order. Creation, rename, retag and destruction keep them up to
// date, so a find costs what it returns (plus the inactive objects sharing
// its name, tag or class) instead of a walk over the whole world.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

class ObjectIndex {
public:
    // Entries of one list; a destroyed entry leaves a null until the list is
    // compacted, so callers skip nulls.
    using Objects = std::vector<GameObject*>;
    using MatchFn = bool (*)(const Component*);

    void AddObject(GameObject& go);
    void RemoveObject(GameObject& go);
    // Around a change of the object's name or tag.
    void BeforeRename(GameObject& go);
    void AfterRename(GameObject& go);
    void BeforeRetag(GameObject& go);
    void AfterRetag(GameObject& go);

    void AddComponent(Component& c);
    void RemoveComponent(Component& c);

    // Null when no object ever had the name or tag.
    const Objects* Named(std::string_view name) const;
    const Objects* Tagged(std::string_view tag) const;

    // Every live component `matches` accepts, in creation order. `query`
    // names what `matches` tests for (the same function for the same key),
    // so which classes qualify is worked out once per class.
    void ComponentsMatching(std::type_index query, MatchFn matches, std::vector<Component*>& out);

private:
    struct ObjectList {
        Objects items;
        size_t holes = 0;
    };
    struct ComponentList {
        std::vector<Component*> items;
        size_t holes = 0;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using ByText = std::unordered_map<std::string, ObjectList, Hash, std::equal_to<>>;
    // Which classes answer one query: lists known to match, lists not yet
    // decided (empty when last looked at), and how many lists were seen.
    struct Query {
        std::vector<uint32_t> matching;
        std::vector<uint32_t> undecided;
        size_t seen = 0;
    };

    static void Insert(ObjectList& list, GameObject& go, uint32_t GameObject::*slot);
    static void Erase(ObjectList& list, GameObject& go, uint32_t GameObject::*slot);

    uint64_t nextSerial_ = 1;
    ByText byName_;
    ByText byTag_;
    std::unordered_map<std::type_index, uint32_t> classes_;
    std::vector<ComponentList> byClass_;
    std::unordered_map<std::type_index, Query> queries_;
};

}  // namespace engine
