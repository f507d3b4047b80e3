/*
 * Builds garage item buttons by hand and follows them from a press to an unlocked item, checking
 * picture, balance, item data and stored flag. A press on a locked item opens a
 * WatchAdToUnlockItem popup, reached through its static Sington, and the popup's OnBuy or
 * OnWatchAd carries out the unlock. A listener on the default notification center counts what the
 * garage would be told. The first test covers the list that lays such buttons out. Popups go away
 * with the next frame, so a test has to call Step before it expects Sington to be null.
 */
#include "game/garage/ItemBuyButton.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/data/GDECarData.h"
#include "game/data/GDEDataExtensions.h"
#include "game/garage/GarageFixture.h"
#include "game/garage/ItemListCtrl.h"
#include "game/garage/WatchAdToUnlockItem.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"

namespace {

using engine::GameObject;

// Counts the item notifications the garage would hear.
class ItemListener : public engine::MonoBehaviour {
public:
    int colors = 0;
    int wheels = 0;
    void ChangeColor() { ++colors; }
    void ChangeWheel() { ++wheels; }
};

// Adds a notification listener and a button builder to the garage fixture. SetUp runs the base
// SetUp first, because world() is needed to register the listener's type.
class ItemBuyButtonTest : public garage_test::GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // AddObserver below gets just an object and a notification name, so these Method entries
        // are what ties each name to a member function. They have to be in place before a
        // notification is posted.
        world().types().Register<ItemListener, engine::MonoBehaviour>("ItemListener")
            .Method(notify::names::ChangeColor, &ItemListener::ChangeColor)
            .Method(notify::names::ChangeWheel, &ItemListener::ChangeWheel);
        listener = GameObject::Create("Listener")->AddComponent<ItemListener>();
        auto& center = notify::NotificationCenter::DefaultCenter();
        center.AddObserver(listener, notify::names::ChangeColor);
        center.AddObserver(listener, notify::names::ChangeWheel);
    }

    // The item key serves twice, as the name of the game object and as the key the item data is
    // looked up by, so it must be a key the game data knows.
    ItemBuyButton* MakeButton(const char* itemKey, ItemBuyButton::ItemType type) {
        GameObject* go = GameObject::Create<engine::RectTransform>(itemKey);
        auto* button = go->AddComponent<ItemBuyButton>();
        button->type = type;
        button->paintColor = engine::Ref<engine::Image>(
            GameObject::Create<engine::RectTransform>("Swatch")->AddComponent<engine::Image>());
        button->button = engine::Ref<engine::Image>(go->AddComponent<engine::Image>());
        // Lock, swatch and price sit on objects of their own, so hiding the lock leaves the
        // button's own object active.
        button->carlock = engine::Ref<engine::Image>(
            GameObject::Create<engine::RectTransform>("Lock")->AddComponent<engine::Image>());
        button->needmoney = engine::Ref<engine::Text>(
            GameObject::Create<engine::RectTransform>("Price")->AddComponent<engine::Text>());
        // Loading comes last, when the type and the four references are set, so the button is
        // complete before it receives its item.
        button->LoadData(GDEDataExtensions::TryGetCustom<GDEItemData>(itemKey));
        return button;
    }

    // Belongs to the "Listener" object in the world; the fixture just borrows it.
    ItemListener* listener = nullptr;
};

TEST_F(ItemBuyButtonTest, ListLaysOutOneButtonPerItem) {
    auto* list = GameObject::Create("List")->AddComponent<ItemListCtrl>();
    GameObject* content = GameObject::Create<engine::RectTransform>("Content");
    list->plane = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(content->transform()));
    GameObject* templ = GameObject::Create<engine::RectTransform>("Button");
    templ->AddComponent<ItemBuyButton>()->type = ItemBuyButton::ItemType::paint;
    list->copyobj = engine::Ref<GameObject>(templ);
    // One frame lets the list hide its template. The copies made later must be active all the
    // same, which the loop below checks.
    Step();
    EXPECT_FALSE(templ->activeSelf());

    auto car = GDEDataExtensions::TryGetCustom<GDECarData>("car1");
    list->CreatList(car->paint_list());
    ASSERT_EQ(list->list.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        auto* rect = engine::RectTransform::Of(list->list[i]->transform());
        // Buttons start at 50 and stand 75 apart, so the five land at 50, 125, 200, 275 and 350.
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 50.0f + 75.0f * static_cast<float>(i));
        EXPECT_EQ(list->list[i]->GetComponent<ItemBuyButton>()->data->Key(), car->paint_list()[i]->Key());
        EXPECT_TRUE(list->list[i]->activeSelf());
    }
    EXPECT_FLOAT_EQ(list->plane->sizeDelta().x, 500.0f);

    // An empty list must drop the five earlier buttons and shrink the plane to 0, with no margin
    // left over.
    list->CreatList({});
    EXPECT_TRUE(list->list.empty());
    EXPECT_FLOAT_EQ(list->plane->sizeDelta().x, 0.0f);
}

TEST_F(ItemBuyButtonTest, LockedPaintShowsItsColourHalvedAndOpaque) {
    ItemBuyButton* button = MakeButton("car1_Paint2", ItemBuyButton::ItemType::paint);
    // Set after LoadData, so SetLock has to read the colour from the item when it is called. Red,
    // green and blue are halved, 0.4 to 0.2 for green, while alpha goes from 0.8 to 1 instead of
    // being halved too.
    button->data->set_paintcolor(engine::Color(1, 0.4f, 0.2f, 0.8f));
    button->SetLock();
    const engine::Color locked = button->paintColor->color();
    EXPECT_FLOAT_EQ(locked.r, 0.5f);
    EXPECT_FLOAT_EQ(locked.g, 0.2f);
    EXPECT_FLOAT_EQ(locked.b, 0.1f);
    EXPECT_FLOAT_EQ(locked.a, 1.0f);
    EXPECT_TRUE(button->carlock->gameObject()->activeSelf());
    EXPECT_EQ(button->needmoney->text(), std::to_string(button->data->money()));
    // The full colour returns, with its alpha of 0.8, so locking must not write the darkened
    // colour back into the item.
    button->SetUnLock();
    EXPECT_FLOAT_EQ(button->paintColor->color().g, 0.4f);
    EXPECT_FLOAT_EQ(button->paintColor->color().a, 0.8f);
    EXPECT_FALSE(button->carlock->gameObject()->activeSelf());
}

TEST_F(ItemBuyButtonTest, BuyingWithTheExactPriceUnlocksAndTellsTheGarageOnce) {
    ItemBuyButton* button = MakeButton("car1_Paint2", ItemBuyButton::ItemType::paint);
    const int32_t price = button->data->money();
    // With a price of 0 the empty balance checked below would prove nothing.
    ASSERT_GT(price, 0);
    auto user = User(price);
    button->OnClick();
    ASSERT_NE(WatchAdToUnlockItem::Sington(), nullptr);
    EXPECT_EQ(WatchAdToUnlockItem::Sington()->info->text(), "Do you wanna unlock this paint?");
    WatchAdToUnlockItem::Sington()->OnBuy();
    EXPECT_EQ(user->money(), 0);
    // The balance is held in memory and in the store, and a purchase has to lower both.
    EXPECT_EQ(StoredMoney(), 0);
    // Looks the item up again by key, so the unlock is seen through the game data and not just
    // through this button.
    EXPECT_TRUE(GDEDataExtensions::TryGetCustom<GDEItemData>("car1_Paint2")->isunlcok());
    EXPECT_EQ(listener->colors, 1);

    // Unlocked now: a press applies it without a popup.
    Step();
    button->OnClick();
    EXPECT_EQ(WatchAdToUnlockItem::Sington(), nullptr);
    EXPECT_EQ(listener->colors, 2);
}

TEST_F(ItemBuyButtonTest, TooFewCoinsAnsweredNoReopensThePopup) {
    ItemBuyButton* button = MakeButton("car1_Wheel2", ItemBuyButton::ItemType::wheel);
    // One coin short of the price, the closest balance that must still be refused.
    auto user = User(button->data->money() - 1);
    button->OnClick();
    WatchAdToUnlockItem::Sington()->OnBuy();
    EXPECT_TRUE(DialogShows(ItemBuyButton::kNoCoinsText));
    // Answering no closes the notice, and the purchase popup is back after the next frame with
    // nothing charged or unlocked.
    InfoWindowsCtrl::Current()->OnNo();
    Step();
    ASSERT_NE(WatchAdToUnlockItem::Sington(), nullptr);
    EXPECT_EQ(WatchAdToUnlockItem::Sington()->info->text(), "Do you wanna unlock this tyre?");
    EXPECT_EQ(user->money(), button->data->money() - 1);
    EXPECT_FALSE(button->data->isunlcok());
}

TEST_F(ItemBuyButtonTest, SecondLockedItemReplacesThePopup) {
    ItemBuyButton* paint = MakeButton("car1_Paint2", ItemBuyButton::ItemType::paint);
    ItemBuyButton* wheel = MakeButton("car1_Wheel2", ItemBuyButton::ItemType::wheel);
    User(100000);
    paint->OnClick();
    // Both popups are compared without a Step in between. The first one is merely marked for
    // destruction at that point, so its pointer can still be read.
    WatchAdToUnlockItem* first = WatchAdToUnlockItem::Sington();
    wheel->OnClick();
    WatchAdToUnlockItem* second = WatchAdToUnlockItem::Sington();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->gameObject()->IsDestroyRequested());
    second->OnBuy();
    EXPECT_TRUE(wheel->data->isunlcok());
    EXPECT_FALSE(paint->data->isunlcok());
}

// A popup closed while its video plays still receives the reward; so does
// one whose button a garage refresh destroyed meanwhile.
TEST_F(ItemBuyButtonTest, RewardOfAClosedPopupStillUnlocksTheItem) {
    for (bool buttonGone : {false, true}) {
        SCOPED_TRACE(buttonGone ? "button destroyed" : "button kept");
        // The second pass needs another item, since the first one leaves car1_Paint2 unlocked and
        // a press on it would open no popup.
        const char* key = buttonGone ? "car1_Paint3" : "car1_Paint2";
        ItemBuyButton* button = MakeButton(key, ItemBuyButton::ItemType::paint);
        // Holds the item apart from the button, which is destroyed in the second pass.
        auto item = button->data;
        VideoReady();
        button->OnClick();
        // A Ref turns false once its object is destroyed, which lets the check after Step tell a
        // hidden popup from one that is gone.
        engine::Ref<WatchAdToUnlockItem> popup(WatchAdToUnlockItem::Sington());
        popup->OnWatchAd();
        // Closing during the video just hides the popup; the object has to live on until the
        // reward arrives.
        popup->Close();
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        if (buttonGone) engine::Object::Destroy(button->gameObject());
        WatchToTheEnd();
        EXPECT_TRUE(item->isunlcok());
        // The stored flag is named after the item, here car1_Paint2_isunlcok in the first pass.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(key) + "_isunlcok"), 1);
        Step();
        EXPECT_FALSE(popup);
        Step(0.25f, 20);  // the next video loads
    }
    // Counted over both passes: one from the kept button, none from the destroyed one.
    EXPECT_EQ(listener->colors, 1) << "only the live button tells the garage";
}

}  // namespace
