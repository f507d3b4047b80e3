/*
 * Keeps the lists behind the object queries so that an entry can leave without a search. Each
 * object stores its own slot; removal nulls that slot, and compaction later closes the holes and
 * rewrites the slots. Serials from one rising counter give creation order, with 0 for not indexed.
 * A rename or retag needs its Before call while the old text is still set and its After call once
 * the new one is.
 */
#include "engine/core/ObjectIndex.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Lists are compacted once holes are most of them, so a scene unload that
// removes every entry costs one pass per list.
constexpr size_t kMinHolesToCompact = 32;

// Acts once holes number at least 32 and fill half the list: of 100 slots, the 50th hole triggers
// it. Live entries keep their order, and slotOf returns a reference so stored slots follow the
// moves.
template <class List, class Item, class Slot>
void CompactIfSparse(List& list, Slot slotOf) {
    if (list.holes < kMinHolesToCompact || list.holes * 2 < list.items.size()) return;
    size_t out = 0;
    for (Item* item : list.items) {
        if (!item) continue;
        slotOf(*item) = static_cast<uint32_t>(out);
        list.items[out++] = item;
    }
    list.items.resize(out);
    list.holes = 0;
}

}  // namespace

void ObjectIndex::Insert(ObjectList& list, GameObject& go, uint32_t GameObject::*slot) {
    // Creation order by serial; a new object goes last, and so does one
    // renamed to a name no later object has.
    size_t at = list.items.size();
    // Serial 5 going into 3, hole, 9 steps back over 9 and the hole and takes slot 1; going into
    // 3, 9 it pushes 9 to slot 2.
    while (at > 0 && (!list.items[at - 1] || list.items[at - 1]->indexSerial_ > go.indexSerial_))
        --at;
    // Take over a hole right before the place instead of shifting.
    if (at < list.items.size() && !list.items[at]) {
        list.items[at] = &go;
        --list.holes;
        go.*slot = static_cast<uint32_t>(at);
        return;
    }
    list.items.insert(list.items.begin() + static_cast<std::ptrdiff_t>(at), &go);
    for (size_t i = at; i < list.items.size(); ++i)
        if (GameObject* item = list.items[i]) item->*slot = static_cast<uint32_t>(i);
}

void ObjectIndex::Erase(ObjectList& list, GameObject& go, uint32_t GameObject::*slot) {
    uint32_t at = go.*slot;
    // The stored slot stays behind after an erase, so it counts only while the list still points
    // back at this object.
    if (at >= list.items.size() || list.items[at] != &go) return;
    list.items[at] = nullptr;
    ++list.holes;
    CompactIfSparse<ObjectList, GameObject>(list,
                                            [slot](GameObject& g) -> uint32_t& { return g.*slot; });
}

void ObjectIndex::AddObject(GameObject& go) {
    go.indexSerial_ = nextSerial_++;
    Insert(byName_[go.GetName()], go, &GameObject::nameSlot_);
    Insert(byTag_[go.tag_], go, &GameObject::tagSlot_);
}

void ObjectIndex::RemoveObject(GameObject& go) {
    if (go.indexSerial_ == 0) return;
    // Both calls find their list by the current name or tag and do nothing at serial 0, so the
    // serial is cleared last.
    BeforeRename(go);
    BeforeRetag(go);
    go.indexSerial_ = 0;
}

void ObjectIndex::BeforeRename(GameObject& go) {
    if (go.indexSerial_ == 0) return;
    if (auto it = byName_.find(go.GetName()); it != byName_.end())
        Erase(it->second, go, &GameObject::nameSlot_);
}

void ObjectIndex::AfterRename(GameObject& go) {
    if (go.indexSerial_ == 0) return;
    Insert(byName_[go.GetName()], go, &GameObject::nameSlot_);
}

void ObjectIndex::BeforeRetag(GameObject& go) {
    if (go.indexSerial_ == 0) return;
    if (auto it = byTag_.find(go.tag_); it != byTag_.end())
        Erase(it->second, go, &GameObject::tagSlot_);
}

void ObjectIndex::AfterRetag(GameObject& go) {
    if (go.indexSerial_ == 0) return;
    Insert(byTag_[go.tag_], go, &GameObject::tagSlot_);
}

const ObjectIndex::Objects* ObjectIndex::Named(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second.items;
}

const ObjectIndex::Objects* ObjectIndex::Tagged(std::string_view tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? nullptr : &it->second.items;
}

void ObjectIndex::AddComponent(Component& c) {
    // typeid names the class as built so far, so a component must be fully constructed when it is
    // added.
    auto [it, added] =
        classes_.try_emplace(std::type_index(typeid(c)), static_cast<uint32_t>(byClass_.size()));
    if (added) byClass_.emplace_back();
    ComponentList& list = byClass_[it->second];
    c.indexSerial_ = nextSerial_++;
    c.indexList_ = it->second;
    c.indexSlot_ = static_cast<uint32_t>(list.items.size());
    list.items.push_back(&c);
}

// Goes by the stored list number and not by typeid, which would name a base class once destructors
// have begun to run.
void ObjectIndex::RemoveComponent(Component& c) {
    if (c.indexSerial_ == 0 || c.indexList_ >= byClass_.size()) return;
    ComponentList& list = byClass_[c.indexList_];
    c.indexSerial_ = 0;
    if (c.indexSlot_ >= list.items.size() || list.items[c.indexSlot_] != &c) return;
    list.items[c.indexSlot_] = nullptr;
    ++list.holes;
    CompactIfSparse<ComponentList, Component>(
        list, [](Component& k) -> uint32_t& { return k.indexSlot_; });
}

void ObjectIndex::ComponentsMatching(std::type_index query, MatchFn matches,
                                     std::vector<Component*>& out) {
    Query& q = queries_[query];
    // Classes added since this query last ran become undecided: with 5 lists and seen at 3, lists
    // 3 and 4 join.
    for (; q.seen < byClass_.size(); ++q.seen) q.undecided.push_back(static_cast<uint32_t>(q.seen));
    // Every entry of a list has the same class, so one live entry decides
    // the whole list; a list with none stays undecided.
    std::erase_if(q.undecided, [&](uint32_t list) {
        for (Component* c : byClass_[list].items) {
            if (!c) continue;
            if (matches(c)) q.matching.push_back(list);
            return true;
        }
        return false;
    });
    const size_t first = out.size();
    size_t listsWithEntries = 0;
    for (uint32_t list : q.matching) {
        const size_t before = out.size();
        for (Component* c : byClass_[list].items)
            if (c) out.push_back(c);
        listsWithEntries += out.size() > before;
    }
    // A single list is already in order. Several are joined end to end, so serials 2, 7 and then 4
    // need sorting; entries the caller already had stay put.
    if (listsWithEntries > 1) {
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                  [](const Component* a, const Component* b) {
                      return a->indexSerial_ < b->indexSerial_;
                  });
    }
}

}  // namespace engine
