/*
 * Creates game objects, attaches components, walks the hierarchy and answers finds. Creation and
 * attachment are checked here, then handed to the World and its LifeCycle. SetName and SetTag tell
 * the world's object index about each change, and the static finds read that index, so changing a
 * name or tag past these setters would leave finds out of date. Subtree walks follow the
 * transforms' child lists with an explicit stack instead of recursion.
 */
#include "engine/core/GameObject.h"

#include <string>

#include "engine/core/LifeCycle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Scene scene) {
    return Create(std::move(name), TraitsOf<Transform>(), scene);
}

GameObject* GameObject::Create(std::string name, const ComponentTraits& transformType,
                               Scene scene) {
    World* world = World::Current();
    if (!world) {
        Debug::LogError("GameObject '" + name + "' cannot be made: there is no World.");
        return nullptr;
    }
    return world->CreateGameObject(std::move(name), transformType, scene);
}

// Popping from the back spares the transform only while it is element 0 of components_. The others
// are destroyed in reverse order of their place in the list.
GameObject::~GameObject() {
    // The transform goes last: other components may still read it while
    // they are taken apart.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError(
            "A game object can only be in one layer. The layer needs to be in the range "
            "[0...31]");
        return;
    }
    layer_ = static_cast<uint8_t>(layer);
}

void GameObject::SetActive(bool active) {
    if (world_) {
        world_->lifeCycle().SetActive(*this, active);
    } else {
        // Without a world only the object's own flag changes: no hook runs and activeInHierarchy_
        // stays as it was.
        activeSelf_ = active;
    }
}

// All refusals come before type.make(), so a refused component is never constructed. A null make
// also covers classes without a default constructor.
Component* GameObject::AddComponent(const ComponentTraits& type) {
    if (!type.make) {
        Debug::LogError("Cannot add a component of an abstract type to '" + GetName() + "'.");
        return nullptr;
    }
    if (!world_) return nullptr;
    // isTransform is set for subclasses too, so a RectTransform is refused here just like a plain
    // Transform.
    if (type.isTransform && transform_) {
        Debug::LogError("Can't add a second Transform to '" + GetName() +
                        "': a game object has exactly one.");
        return nullptr;
    }
    // make() returns a raw pointer from new; the unique_ptr takes ownership at once and passes it
    // on to Attach.
    return world_->lifeCycle().Attach(*this, std::unique_ptr<Component>(type.make()), type);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    // The registry belongs to the world, so having no world takes the same path as an unknown
    // name.
    const TypeInfo* info = world_ ? world_->types().Find(typeName) : nullptr;
    if (!info) {
        Debug::LogError("AddComponent: no component type is registered as '" +
                        std::string(typeName) + "'.");
        return nullptr;
    }
    return AddComponent(*info->traits);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* info = world_ ? world_->types().Find(typeName) : nullptr;
    if (!info) return nullptr;
    for (const auto& c : components_) {
        // With several matches, the one earliest in components_ wins.
        if (info->isInstance(c.get())) return c.get();
    }
    return nullptr;
}

Component* GameObject::GetComponentAtIndex(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

GameObject* GameObject::parent() const {
    Transform* p = transform_ ? transform_->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::Subtree(bool includeInactive) const {
    std::vector<GameObject*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        out.push_back(const_cast<GameObject*>(go));
        const auto& children = go->transform_->children();
        // Pushed in reverse so that the first child is popped first: for children A and B the
        // stack gets B, then A, and all of A's subtree is listed before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GameObject* child = (*it)->gameObject();
            // A child left out here is never expanded, so everything below it is left out too.
            if (includeInactive || child->activeInHierarchy_) stack.push_back(child);
        }
    }
    return out;
}

const GameObject* GameObject::FindInSubtree(bool includeInactive,
                                            bool (*match)(const GameObject&, void*),
                                            void* context) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    // The walk's stack is kept between calls (a lookup per frame is common);
    // `match` only reads components, and the base mark keeps even a nested
    // walk from disturbing this one.
    thread_local std::vector<const GameObject*> stack;
    // Entries below base belong to an outer walk. If that walk has 3 pending, base is 3 and this
    // loop ends once the size is back to 3.
    const size_t base = stack.size();
    stack.push_back(this);
    const GameObject* result = nullptr;
    while (stack.size() > base) {
        // Copied out before `match` runs, as a nested walk may grow the shared vector and move its
        // elements.
        const GameObject* go = stack.back();
        stack.pop_back();
        if (match(*go, context)) {
            result = go;
            break;
        }
        const auto& children = go->transform_->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GameObject* child = (*it)->gameObject();
            if (includeInactive || child->activeInHierarchy_) stack.push_back(child);
        }
    }
    // A match breaks out with siblings still pending; they must go, or an outer walk would visit
    // them as its own.
    stack.resize(base);
    return result;
}

void GameObject::SetName(std::string name) {
    // The index looks objects up by name, so it is called once while the old name still stands and
    // again when the new one is set. SetTag follows the same order.
    if (world_) world_->index_.BeforeRename(*this);
    Object::SetName(std::move(name));
    if (world_) world_->index_.AfterRename(*this);
}

void GameObject::SetTag(std::string tag) {
    if (world_) world_->index_.BeforeRetag(*this);
    tag_ = std::move(tag);
    if (world_) world_->index_.AfterRetag(*this);
}

namespace {
// Objects of a find table that count for the finds: live and active in the
// hierarchy (stored templates never are).
template <class F>
void ForEachActive(const ObjectIndex::Objects* list, F&& fn) {
    if (!list) return;
    for (GameObject* go : *list) {
        // Null entries in the list are skipped. `fn` returns true to end the walk and false to go
        // on.
        if (go && go->activeInHierarchy() && fn(go)) return;
    }
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    World* world = World::Current();
    if (!world) return nullptr;
    const ObjectIndex& index = world->objectIndex();
    GameObject* found = nullptr;
    // A name without '/' needs no path walk. Past this branch the name holds at least one '/', so
    // front() has a character to read.
    if (name.find('/') == std::string_view::npos) {
        ForEachActive(index.Named(name), [&](GameObject* go) { return (found = go) != nullptr; });
        return found;
    }
    bool rootOnly = name.front() == '/';
    if (rootOnly) name.remove_prefix(1);
    // "/A/B/C" gives rootOnly, first "A" and rest "B/C"; "A/" gives an empty rest and finds A
    // itself.
    size_t slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : name.substr(slash + 1);
    ForEachActive(index.Named(first), [&](GameObject* go) {
        if (rootOnly && go->parent()) return false;
        if (rest.empty()) return (found = go) != nullptr;
        Transform* below = go->transform()->Find(rest);
        // An object with the right first name but no active object at the rest of the path does
        // not end the search: found stays null and the next object of that name is tried.
        if (below && below->gameObject()->activeInHierarchy()) found = below->gameObject();
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* world = World::Current();
    if (!world) return nullptr;
    GameObject* found = nullptr;
    ForEachActive(world->objectIndex().Tagged(tag),
                  [&](GameObject* go) { return (found = go) != nullptr; });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    if (World* world = World::Current()) {
        ForEachActive(world->objectIndex().Tagged(tag), [&](GameObject* go) {
            out.push_back(go);
            // False keeps the walk going, so every active object with the tag is collected.
            return false;
        });
    }
    return out;
}

}  // namespace engine
