#pragma once
// One button of a garage item list: shows its item (a paint, a wheel set or
// a side board) locked or unlocked, tells the garage when an unlocked item
// is chosen, and for a locked one opens the buy-or-watch popup, whose
// answers come back by method name.

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GDEItemData.h"

class ItemBuyButton : public engine::MonoBehaviour {
public:
    enum class ItemType : int32_t { wheel = 0, paint = 1, board = 2 };

    engine::Ref<engine::Image> paintColor;
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Image> carlock;
    engine::Ref<engine::Text> needmoney;
    std::shared_ptr<GDEItemData> data;
    ItemType type = ItemType::wheel;

    static constexpr const char* kNoCoinsText = "Not enough cash!\nDo you wanna buy some?";

    void LoadData(std::shared_ptr<GDEItemData> ndata);
    void SetUnLock();
    void SetLock();
    void OnClick();
    void ChangeData();
    void BuyYes();
    void WatchBuyOk();
    void GoShop();

    // The popup's question for an item of `kind`.
    static const char* Question(ItemType kind);
    // Marks `item` unlocked; the part of WatchBuyOk that needs no button.
    static void UnlockItem(GDEItemData& item);
};
