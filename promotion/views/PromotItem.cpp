/*
 * Keeps a slot's cards in step with the game its subclass picks. Update decides when to call
 * CheckInfoState, which asks IsPromotInfoReady and GetPromotInfo, fills or clears the cards and
 * switches the root to match.
 */
#include "promotion/views/PromotItem.h"

#include "engine/time/Time.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "promotion/views/PromotOfferWallList.h"

namespace PromotSystem {

void PromotItem::CheckInfoState() {
    const bool ready = IsPromotInfoReady();
    if (ready) {
        PromotDetailFillItem* card = detailItem.Get();
        PromotGamePtr shown = card ? card->gameInfo : nullptr;
        PromotGamePtr info = GetPromotInfo(shown);
        // The same game is filled in, and its impression queued, again only after the slot was
        // disabled or on its first showing.
        if (info != shown || ignoreCheckSameInfo) {
            DisplayInfo(info);
            ignoreCheckSameInfo = false;
        }
        waitToShow = false;
    } else {
        waitToShow = true;
        DisplayInfo(nullptr);
    }
    updateTimeLeft = updateTimeInterval;
    if (engine::GameObject* root = itemRoot.Get(); root && root->activeSelf() != ready) root->SetActive(ready);
}

void PromotItem::DisplayInfo(const PromotGamePtr& info) {
    DisplayInfo(detailItem.Get(), info);
    for (auto& card : additionDetailItems) DisplayInfo(card.Get(), info);
}

void PromotItem::DisplayInfo(PromotDetailFillItem* item, const PromotGamePtr& info) {
    if (!item) return;
    if (!info) {
        item->ClearInfo();
        return;
    }
    item->FillInfo(info);
    item->SendDisplayedPromotEvent(true);
}

void PromotItem::SetOfferWallRewardItemFlag() {
    PromotOfferWallList::SetOfferWallRewardItemFlag(detailItem.Get(), isOfferWallRewardItem);
    PromotOfferWallList::SetOfferWallRewardItemFlag(additionDetailItems, isOfferWallRewardItem);
}

void PromotItem::Start() { SetOfferWallRewardItemFlag(); }

void PromotItem::Update() {
    // An empty slot polls on every 30th frame. The timer below runs as well: it starts at 0, so
    // with a positive interval the first Update checks at once, while an interval of 0 turns the
    // periodic refresh off.
    if (waitToShow && engine::Time::frameCount() % 30 == 0) {
        CheckInfoState();
        return;
    }
    if (updateTimeLeft <= 0 && updateTimeInterval > 0)
        CheckInfoState();
    else if (updateTimeInterval > 0)
        updateTimeLeft -= engine::Time::unscaledDeltaTime();
}

void PromotItem::OnDisable() { ignoreCheckSameInfo = true; }

}  // namespace PromotSystem
