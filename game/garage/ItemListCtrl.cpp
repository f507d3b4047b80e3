/*
 * Replaces the whole list on each CreatList call: the old clones are destroyed, the content area
 * is resized, and each new clone gets its record through ItemBuyButton, which draws it.
 */
#include "game/garage/ItemListCtrl.h"

#include "engine/log/Debug.h"
#include "game/garage/ItemBuyButton.h"

void ItemListCtrl::Start() {
    if (engine::GameObject* templ = copyobj.Get()) templ->SetActive(false);
}

void ItemListCtrl::CreatList(const std::vector<std::shared_ptr<GDEItemData>>& datas) {
    for (const auto& old : list)
        if (engine::GameObject* go = old.Get()) engine::Object::Destroy(go);
    // Emptied before the template check, so no destroyed button stays listed even when nothing new
    // can be built.
    list.clear();
    engine::RectTransform* content = plane.Get();
    // Three items make the content 300 wide and 100 high, with the buttons at x 50, 125 and 200.
    if (content)
        content->SetSizeDelta(engine::Vector2(static_cast<float>(datas.size()) * kWidthPerItem,
                                              kWidthPerItem));
    engine::GameObject* templ = copyobj.Get();
    if (!templ || !content) {
        if (!datas.empty()) engine::Debug::LogError("ItemListCtrl: no button template or content area");
        return;
    }
    for (size_t i = 0; i < datas.size(); ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(templ);
        copy->transform()->SetParent(content, true);
        copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        // Start hides the template, so a clone has to be switched on.
        copy->SetActive(true);
        if (auto* rect = engine::RectTransform::Of(copy->transform()))
            rect->SetAnchoredPosition(
                engine::Vector2(kFirstX + kStepX * static_cast<float>(i), 0));
        if (auto* button = copy->GetComponent<ItemBuyButton>()) button->LoadData(datas[i]);
        list.emplace_back(copy);
    }
}
