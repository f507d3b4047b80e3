/*
 * Swaps scenery placeholders for variants of a chosen skin. ChangeSkin loads the template for the
 * piece's type, picks the skin by index, lets its density decide whether the piece stays, and puts
 * a random variant in its place. Start does this in the garage with the index held by
 * SceneChanger, and ChangeGroupSkin does it for a whole hierarchy.
 */
#include "game/theme/ItemSkin.h"

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/theme/SceneChanger.h"

engine::GameObject* ItemSkinMember::GetNewItem() const {
    if (skinList.empty()) return nullptr;
    return skinList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(skinList.size())))].Get();
}

void ItemSkin::Start() {
    if (engine::SceneManager::GetActiveScene().name() == kGarageScene) ChangeSkin(SceneChanger::index);
}

void ItemSkin::ChangeSkin(int32_t index) {
    const std::string name = kTemplatePrefix + type;
    engine::Ref<engine::GameObject> tmpl = engine::Resources::Load<engine::GameObject>(name);
    ItemSkin* skins = tmpl ? tmpl->GetComponent<ItemSkin>() : nullptr;
    // Set before the check, so after a failed load it is empty rather than left at the previous
    // template.
    loadSkinItem = skins;
    if (!skins || skins->skinList.empty()) {
        engine::Debug::LogError("ItemSkin: no skins in \"" + name.substr(0, 80) + "\"");
        return;
    }
    if (index < 0 || index >= static_cast<int32_t>(skins->skinList.size())) {
        engine::Debug::LogError("ItemSkin: skin " + std::to_string(index) + " is not among the " +
                                std::to_string(skins->skinList.size()) + " skins of \"" + name.substr(0, 80) +
                                "\"; using the first");
        index = 0;
    }
    const ItemSkinMember& member = skins->skinList[static_cast<size_t>(index)];
    // With density 0.3 about 70 of 100 placeholders are removed without a replacement; with 1 none
    // is, as the draw does not exceed 1.
    if (engine::Random::Range(0.0f, 1.0f) > member.density) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::GameObject* variant = member.GetNewItem();
    // Without a variant the placeholder stays where it is.
    if (!variant) return;
    engine::Transform* here = transform();
    engine::GameObject* item = engine::Object::Instantiate(variant, here->position(), here->rotation(), here->parent());
    // Instantiate is given position, rotation and parent only, so the scale is carried over
    // separately.
    if (item) item->transform()->SetLocalScale(here->localScale());
    engine::Object::Destroy(gameObject());
}

void ItemSkin::ChangeGroupSkin(engine::GameObject* group, int32_t k) {
    if (!group) return;
    // Collected first: each swap destroys its placeholder and adds a sibling.
    std::vector<engine::Ref<ItemSkin>> pieces;
    std::vector<engine::Transform*> stack{group->transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        for (ItemSkin* skin : t->gameObject()->GetComponents<ItemSkin>()) pieces.emplace_back(skin);
        const auto& children = t->children();
        // Pushed in reverse because the stack gives back the last one first: children A, B are
        // pushed as B, A and visited as A, B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // An inactive child is skipped with its whole subtree; the group itself is not tested.
            if ((*it)->gameObject()->activeSelf()) stack.push_back(*it);
        }
    }
    for (const auto& piece : pieces) {
        // The reference is checked again, since an earlier swap may have removed this piece.
        if (ItemSkin* skin = piece.Get()) skin->ChangeSkin(k);
    }
}
