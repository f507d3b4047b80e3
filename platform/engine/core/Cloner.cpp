/*
 * Copies a game object and everything below it in separate passes: create all objects and
 * components, copy their fields, then place, rename and activate the root. The passes share a map
 * from each original to its copy, which has to be complete before fields are copied. Given a
 * component, it copies the whole game object that holds it and answers with the map's entry for
 * that component.
 */
#include "engine/core/Cloner.h"

#include <string>
#include <unordered_map>

#include "engine/core/LifeCycle.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

class CloneMap : public ObjectRemap {
public:
    // An object outside the copied hierarchy has no entry and maps to itself, so the copy goes on
    // referring to the same outside object.
    Object* Map(Object* original) const override {
        auto it = map_.find(original);
        return it == map_.end() ? original : it->second;
    }
    void Add(const Object* original, Object* copy) { map_.emplace(original, copy); }
    void Reserve(size_t n) { map_.reserve(n); }

private:
    std::unordered_map<const Object*, Object*> map_;
};

void CopyFields(const TypeRegistry& types, const Component& from, Component& to,
                const CloneMap& map) {
    const TypeInfo* info = types.TypeOf(from);
    if (!info) return;
    for (const FieldInfo* f : info->AllFields()) {
        if (f->copy) f->copy(from, to, map);
    }
    // The chain is collected from the class up to its base and walked backwards, so base hooks run
    // first and a derived hook has the last word. All of them run after the plain fields are
    // copied.
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = info; t; t = t->base) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const auto& hook : (*it)->copyHooks) hook(from, to, map);
    }
}

}  // namespace

Object* Cloner::Instantiate(const Object* original, const InstantiateOptions& options) {
    const GameObject* source = dynamic_cast<const GameObject*>(original);
    if (!source) {
        if (auto* c = dynamic_cast<const Component*>(original)) source = c->gameObject();
    }
    if (!source) {
        Debug::LogError(original ? "Instantiate: only game objects and components can be copied."
                                 : "The Object you want to instantiate is null.");
        return nullptr;
    }
    World* world = source->world_;
    if (!world) return nullptr;
    const TypeRegistry& types = world->types();

    std::vector<GameObject*> originals = source->Subtree(true);
    // Checked before anything is created, so a refusal leaves nothing to undo.
    if (originals.size() > kMaxObjects) {
        Debug::LogError("Instantiate: '" + source->GetName() + "' holds " +
                        std::to_string(originals.size()) + " objects, more than the " +
                        std::to_string(kMaxObjects) + " one copy may have; nothing is copied.");
        return nullptr;
    }
    CloneMap map;
    map.Reserve(originals.size() * 3);
    std::vector<std::pair<const Component*, Component*>> pairs;
    pairs.reserve(originals.size() * 2);
    // Without a parent the copy goes to the active scene, even when the original lives in another
    // one.
    Scene scene = options.parent ? options.parent->gameObject()->scene() : world->ActiveScene();

    GameObject* root = nullptr;
    for (const GameObject* from : originals) {
        // The copy's root stays inactive until it is placed, so no hook
        // sees half-copied fields.
        bool isRoot = from == source;
        GameObject* to = world->CreateGameObject(from->GetName(), from->transform_->traits(), scene,
                                                 isRoot ? false : from->activeSelf_);
        to->SetTag(from->tag_);
        to->layer_ = from->layer_;
        map.Add(from, to);
        map.Add(from->transform_, to->transform_);
        pairs.emplace_back(from->transform_, to->transform_);
        Transform* ft = from->transform_;
        Transform* tt = to->transform_;
        tt->localPosition_ = ft->localPosition_;
        tt->localRotation_ = ft->localRotation_;
        tt->localScale_ = ft->localScale_;
        if (isRoot) {
            root = to;
        } else {
            // The parent must have been created earlier in this loop, so originals has to list
            // parents before children. Otherwise Map would answer the original parent and the copy
            // would be hung under it.
            auto* parent = static_cast<Transform*>(map.Map(ft->parent_));
            tt->parent_ = parent;
            parent->children_.push_back(tt);
            // The link is made by hand, so this flag is set by hand as well: under an inactive
            // root nothing is active, whatever the child's own flag says.
            to->activeInHierarchy_ = false;
        }
        for (const auto& c : from->components_) {
            // A new game object already has its transform, which was paired above; attaching
            // another would duplicate it.
            if (c.get() == ft) continue;
            const ComponentTraits& traits = c->traits();
            if (!traits.make) continue;
            Component* copy =
                world->lifeCycle().Attach(*to, std::unique_ptr<Component>(traits.make()), traits);
            if (!copy) continue;
            // Written straight to the field, so no enable or disable hook runs here.
            copy->enabledSelf_ = c->enabledSelf_;
            map.Add(c.get(), copy);
            pairs.emplace_back(c.get(), copy);
        }
    }
    // Waits for the full map: a root field that refers to a child's component gets the child's
    // copy, though that was created after the root.
    for (const auto& [from, to] : pairs) CopyFields(types, *from, *to, map);

    Transform* rt = root->transform_;
    Transform* st = source->transform_;
    // The local values were written directly to the fields above, so cached world values must be
    // marked stale before a pose is read or set.
    rt->MarkWorldDirty();
    if (options.parent) rt->SetParent(options.parent, false);
    // An explicit pose wins. Without one, the copy takes the original's world pose if it has no
    // parent or worldSpace is set. Otherwise it keeps its local values under the new parent: local
    // (1,0,0) below an unrotated, unscaled parent at (5,0,0) ends up at (6,0,0).
    if (options.hasPose) {
        rt->SetPositionAndRotation(*options.position, *options.rotation);
    } else if (!options.parent || options.worldSpace) {
        rt->SetPositionAndRotation(st->position(), st->rotation());
    }
    root->SetName(source->GetName() + "(Clone)");
    // Awake may destroy what it wakes; answer none rather than a dead pointer.
    Object* result = original == source ? root : map.Map(const_cast<Object*>(original));
    Handle resultHandle = result->GetHandle();
    // Follows the original's own flag, so the copy of an inactive template stays inactive until
    // someone activates it.
    root->SetActive(source->activeSelf_);
    return ObjectTable::Lookup(resultHandle);
}

namespace detail {
Object* InstantiateObject(const Object* original, const InstantiateOptions& options) {
    return Cloner::Instantiate(original, options);
}
}  // namespace detail

}  // namespace engine
