#pragma once
// The buy-or-watch popup of a locked garage item: offers the coin price and
// a rewarded video and answers its target button by method name. At most
// one popup is shown at a time. A popup closed or replaced while its video
// plays only hides, so the reward still arrives and unlocks the item; when
// the button is gone by then (a garage refresh rebuilt the lists), the
// reward unlocks the item record itself.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GDEItemData.h"
#include "sdk/hub/SDKComponent.h"

class WatchAdToUnlockItem : public SDKComponent {
public:
    static constexpr const char* kTemplateName = "WatchAdToUnlockItem";
    static constexpr const char* kNoAdText = "Please check your internet connection";

    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> messTarget;
    std::string buyFunction;
    std::string watchadFunction;
    engine::Ref<engine::Text> itembuyText;
    engine::Ref<engine::Image> buttonimage;
    engine::Ref<engine::Sprite> noad;
    engine::Ref<engine::Sprite> havead;

    // The popup shown now, or null.
    static WatchAdToUnlockItem* Sington();
    static void AddInfo(engine::GameObject* target, const std::string& info,
                        const std::string& itemtext, const std::string& buyFunction,
                        const std::string& watchadFunction);

    void OnBuy();
    void OnWatchAd();
    void Close();
    void OnRewardAdCompleted() override;
    void Update() override;

    // A video was asked for and has not paid out yet.
    bool WaitsForReward() const { return waiting_; }

private:
    // Hides while a reward is due, else destroys.
    void Dismiss();

    // The item of the target button, kept for a reward that outlives it.
    std::shared_ptr<GDEItemData> item_;
    bool waiting_ = false;
};
