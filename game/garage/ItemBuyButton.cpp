/*
 * Draws one item record as locked or unlocked and routes clicks by that same state: an unlocked
 * item is announced by a notification, a locked one goes to a popup. The popup's answers lead to
 * BuyYes, which takes coins and then calls WatchBuyOk, or straight to WatchBuyOk, so both ways
 * finish in the same place. The record is shared, so an unlock set here is seen by whoever else
 * holds it.
 */
#include "game/garage/ItemBuyButton.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PrefsTransaction.h"
#include "game/flow/ChangeScene.h"
#include "game/garage/WatchAdToUnlockItem.h"
#include "game/menus/SoundSetting.h"
#include "game/shell/Main.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace {

const engine::Color kWhite(1, 1, 1, 1);
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1);

engine::Ref<engine::Sprite> Icon(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>("Icon/" + name);
}

}  // namespace

void ItemBuyButton::LoadData(std::shared_ptr<GDEItemData> ndata) {
    data = std::move(ndata);
    // A null record leaves the button's look as it was, and OnClick then does no more than play
    // its sound.
    if (!data) return;
    if (data->isunlcok())
        SetUnLock();
    else
        SetLock();
}

void ItemBuyButton::SetUnLock() {
    if (!data) return;
    if (engine::Image* swatch = paintColor.Get()) {
        // The paint colour goes on first for all types; wheel and board then swap in a sprite and
        // return to white, as the colour would tint the picture.
        swatch->SetColor(data->paintcolor());
        if (type == ItemType::wheel) {
            swatch->SetSpriteRef(Icon(data->icon()));
            swatch->SetColor(kWhite);
        } else if (type == ItemType::board) {
            swatch->SetSpriteRef(Icon("Installed"));
            swatch->SetColor(kWhite);
        }
    }
    if (engine::Image* back = button.Get()) back->SetColor(kWhite);
    if (engine::Image* lock = carlock.Get()) lock->gameObject()->SetActive(false);
}

void ItemBuyButton::SetLock() {
    if (!data) return;
    if (engine::Image* swatch = paintColor.Get()) {
        const engine::Color& c = data->paintcolor();
        // A locked paint shows at half brightness and full opacity: (1, 0.6, 0.2) becomes (0.5,
        // 0.3, 0.1). A board's swatch is left alone here.
        if (type == ItemType::paint)
            swatch->SetColor(engine::Color(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1));
        else if (type == ItemType::wheel)
            swatch->SetSpriteRef(Icon(data->icon()));
    }
    if (engine::Image* back = button.Get()) back->SetColor(kGrey);
    if (engine::Image* lock = carlock.Get()) lock->gameObject()->SetActive(true);
    if (engine::Text* price = needmoney.Get()) price->SetText(std::to_string(data->money()));
}

const char* ItemBuyButton::Question(ItemType kind) {
    switch (kind) {
        case ItemType::paint:
            return "Do you wanna unlock this paint?";
        case ItemType::board:
            return "Do you wanna unlock this side rail?";
        case ItemType::wheel:
            break;
    }
    return "Do you wanna unlock this tyre?";
}

void ItemBuyButton::OnClick() {
    SoundSetting::PlaySound("Menu_Click01");
    if (!data) return;
    if (data->isunlcok()) {
        ChangeData();
        return;
    }
    // The last two strings name methods of this class, so renaming BuyYes or WatchBuyOk means
    // changing them too.
    WatchAdToUnlockItem::AddInfo(gameObject(), Question(type), std::to_string(data->money()),
                                 "BuyYes", "WatchBuyOk");
}

void ItemBuyButton::ChangeData() {
    const char* name = type == ItemType::paint   ? notify::names::ChangeColor
                       : type == ItemType::board ? notify::names::ChangeBoard
                                                 : notify::names::ChangeWheel;
    // The button itself is the sender, so a receiver can reach the item through it.
    notify::NotificationCenter::DefaultCenter().PostNotification(this, name);
}

void ItemBuyButton::BuyYes() {
    Main* main = Main::Sington();
    auto user = main ? main->GetUserData() : nullptr;
    if (!user || !data) return;
    const int32_t price = data->money();
    // A negative price is refused, since subtracting it would add coins; a price of exactly the
    // balance passes and leaves zero.
    if (price < 0 || user->money() < price) {
        InfoWindowsCtrl::AddInfo(gameObject(), kNoCoinsText, "GoShop", false, "OnClick");
        return;
    }
    {
        // The price and the unlock are stored together.
        engine::PrefsTransaction purchase;
        user->set_money(user->money() - price);
        UnlockItem(*data);
        purchase.Commit();
    }
    // After a coin purchase this sets the unlock flag a second time, which changes nothing, and
    // adds the repaint, the notification and the sound.
    WatchBuyOk();
}

void ItemBuyButton::UnlockItem(GDEItemData& item) {
    item.set_isunlcok(true);
}

void ItemBuyButton::WatchBuyOk() {
    if (!data) return;
    UnlockItem(*data);
    SetUnLock();
    // A newly unlocked item is also chosen at once, just as if it had been clicked.
    ChangeData();
    SoundSetting::PlaySound("Buy");
}

void ItemBuyButton::GoShop() {
    ChangeScene::StartChange("Shop", 2.0f);
}
