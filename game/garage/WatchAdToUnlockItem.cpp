/*
 * Shows the popup from a resource template, stores the target object and two method names in it,
 * and answers the player's choice by sending the matching name to the target. AddInfo claims the
 * scene singleton for the new popup, and Dismiss gives the claim up. OnWatchAd sets waiting_ and
 * OnRewardAdCompleted clears it; between the two, Dismiss hides the popup instead of destroying
 * it, so that the hub still has an object to report to.
 */
#include "game/garage/WatchAdToUnlockItem.h"

#include "engine/assets/Resources.h"
#include "engine/core/SafeCall.h"
#include "engine/core/SceneSingleton.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/ItemBuyButton.h"
#include "sdk/hub/SDKManager.h"
#include "ui/dialogs/DialogNames.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

using engine::GameObject;

// A claimed popup whose destruction has been requested counts as none, so AddInfo does not dismiss
// it again.
WatchAdToUnlockItem* WatchAdToUnlockItem::Sington() {
    WatchAdToUnlockItem* popup = engine::SceneSingleton<WatchAdToUnlockItem>::Claimed();
    return popup && !popup->gameObject()->IsDestroyRequested() ? popup : nullptr;
}

void WatchAdToUnlockItem::AddInfo(GameObject* target, const std::string& info,
                                  const std::string& itemtext, const std::string& buyFunction,
                                  const std::string& watchadFunction) {
    if (WatchAdToUnlockItem* old = Sington()) old->Dismiss();
    // Dismiss is skipped when the claimed popup is already on its way out, so the slot is cleared
    // here as well; a failure below then leaves it empty.
    engine::SceneSingleton<WatchAdToUnlockItem>::Set(nullptr);

    GameObject* parent = GameObject::Find(DialogNames::kDialogParent);
    engine::Ref<GameObject> prefab = engine::Resources::Load<GameObject>(kTemplateName);
    if (!parent || !prefab) {
        engine::Debug::LogError(std::string("WatchAdToUnlockItem: ") +
                                (parent ? "the template \"WatchAdToUnlockItem\" is missing"
                                        : "no scene object named \"FWindow\"") +
                                "; popup \"" + info + "\" not shown");
        return;
    }
    GameObject* copy = engine::Object::Instantiate(prefab.Get());
    WatchAdToUnlockItem* popup = copy ? copy->GetComponent<WatchAdToUnlockItem>() : nullptr;
    if (!popup) {
        engine::Debug::LogError("WatchAdToUnlockItem: the template has no WatchAdToUnlockItem");
        if (copy) engine::Object::Destroy(copy);
        return;
    }
    // The slot is claimed only once the copy is known to carry the component.
    engine::SceneSingleton<WatchAdToUnlockItem>::Set(popup);
    // Keeping the world pose while reparenting can change the local values, so scale and anchored
    // position are set after this call, not before.
    copy->transform()->SetParent(parent->transform(), true);
    copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    if (auto* rect = engine::RectTransform::Of(copy->transform()))
        rect->SetAnchoredPosition(engine::Vector2(0, 0));
    if (engine::Text* text = popup->info.Get()) text->SetText(info);
    if (engine::Text* text = popup->itembuyText.Get()) text->SetText(itemtext);
    popup->messTarget = engine::Ref<GameObject>(target);
    popup->buyFunction = buyFunction;
    popup->watchadFunction = watchadFunction;
    // A target without an ItemBuyButton leaves item_ null, and a reward can then be handed on only
    // through the target itself.
    if (ItemBuyButton* button = target ? target->GetComponent<ItemBuyButton>() : nullptr)
        popup->item_ = button->data;
}

void WatchAdToUnlockItem::Update() {
    SDKManager* hub = SDKManager::Live();
    const bool ready = hub && hub->IsRewardAdReady();
    if (engine::Image* image = buttonimage.Get())
        image->SetSpriteRef(ready ? havead : noad);
}

void WatchAdToUnlockItem::OnBuy() {
    // Target and name are copied before Dismiss, so the call needs nothing from the popup, and a
    // popup the receiver opens is not the one being dismissed.
    const engine::Ref<GameObject> target = messTarget;
    const std::string method = buyFunction;
    Dismiss();
    if (GameObject* receiver = target.Get(); receiver && !method.empty())
        engine::SafeCall([&] { receiver->SendMessage(method); });
}

void WatchAdToUnlockItem::OnWatchAd() {
    if (watchadFunction.empty()) return;
    SDKManager* hub = SDKManager::Instance();
    if (hub && hub->IsRewardAdReady()) {
        // Set before the request, so a reward reported from inside the call still ends with the
        // flag cleared.
        waiting_ = true;
        hub->WatchRewardAd(this);
    } else {
        InfoWindowsCtrl::AddInfo(gameObject(), kNoAdText, "", true, "");
    }
}

void WatchAdToUnlockItem::OnRewardAdCompleted() {
    // Cleared first, so that the Dismiss at the end destroys the popup, even one that was only
    // hidden until now.
    waiting_ = false;
    GameObject* receiver = messTarget.Get();
    if (receiver && !receiver->IsDestroyRequested()) {
        const std::string method = watchadFunction;
        engine::SafeCall([&] { receiver->SendMessage(method); });
    } else if (item_) {
        engine::Debug::Log("WatchAdToUnlockItem: the button of " + item_->Key() +
                           " is gone; the reward unlocks the item itself");
        ItemBuyButton::UnlockItem(*item_);
    } else {
        engine::Debug::LogError("WatchAdToUnlockItem: a reward arrived with no item to unlock");
    }
    Dismiss();
}

void WatchAdToUnlockItem::Close() {
    Dismiss();
}

void WatchAdToUnlockItem::Dismiss() {
    // A popup that was replaced while waiting no longer holds the slot; this test keeps it from
    // clearing its successor's claim.
    if (engine::SceneSingleton<WatchAdToUnlockItem>::Claimed() == this)
        engine::SceneSingleton<WatchAdToUnlockItem>::Set(nullptr);
    if (waiting_)
        gameObject()->SetActive(false);
    else
        engine::Object::Destroy(gameObject());
}
