/*
 * Describes the rewarded-video components to the type registry: for each class its name, its base,
 * and the fields, methods and events that can be reached by name. The templates at the top hold
 * the groups that several classes have in common, and RegisterSdkRewardsTypes calls them on a
 * class's builder before or after adding what is particular to it. The strings are tied to the
 * members only by the pointer beside them, so the compiler notices a renamed member but not a
 * changed or misspelled string.
 */
#include "sdk/rewards/RewardsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventField.h"
#include "sdk/rewards/GetRewardAnim.h"
#include "sdk/rewards/RewardResponses.h"
#include "sdk/rewards/RewardWatchAdButton.h"
#include "sdk/rewards/ShopWacthAd.h"
#include "sdk/rewards/SkipLevelButton.h"
#include "sdk/rewards/WatchADsGetRewardNoWait.h"
#include "sdk/rewards/WatchADsToSkipLevel.h"
#include "sdk/rewards/WatchAdButtonWithTwoStates.h"
#include "sdk/rewards/WatchAdGetReward.h"
#include "sdk/rewards/WatchAdGetRewardButtonEffect.h"

namespace {

// The click and success events' key word and switch.
template <class T>
void AnalyticsFields(engine::TypeBuilder<T>& b) {
    // The templates work by member name alone, with no shared base class behind them; a type that
    // lacks one of these members fails to compile where the helper is called.
    b.Field("analyticsKeyWord", &T::analyticsKeyWord).Field("sendAnalyticsEvnet", &T::sendAnalyticsEvnet);
}

// The buttons that show one face per readiness and ask for the video on a
// click of their own.
template <class T>
void ReadinessStateFields(engine::TypeBuilder<T>& b) {
    // Used for WatchAdButtonWithTwoStates and RewardWatchAdButton, which each declare these
    // members themselves. A field added here has to exist in both.
    b.Field("adStateFlag", &T::adStateFlag)
        .Field("preAdStateFalg", &T::preAdStateFalg)
        .Method("SetAdState", &T::SetAdState)
        .Method("OnClickWatchVideo", &T::OnClickWatchVideo);
}

// The buttons with a watch and a no-video face that raise OnReward.
template <class T>
void WatchButtonFields(engine::TypeBuilder<T>& b) {
    b.Field("watchAdButton", &T::watchAdButton)
        .Field("noAdButton", &T::noAdButton)
        .Method("OnWatchVideo", &T::OnWatchVideo)
        .Method("FreshButtonState", &T::FreshButtonState);
    // Events go through the free function AddEventField, which takes the builder as an argument
    // and therefore can't be part of the chain above.
    engine::AddEventField(b, "OnReward", &T::OnReward);
}

}  // namespace

void RegisterSdkRewardsTypes(engine::TypeRegistry& registry) {
    using engine::MonoBehaviour;
    {
        using T = WatchAdButtonWithTwoStates;
        // The builder is kept in a variable because the helpers and AddEventField need to be
        // handed it; classes without shared groups or events chain straight from Register.
        auto b = registry.Register<T, SDKComponent>("WatchAdButtonWithTwoStates");
        AnalyticsFields(b);
        ReadinessStateFields(b);
        b.Field("availableObject", &T::availableObject)
            .Field("noAvailableObject", &T::noAvailableObject)
            .Method("CheckAdState", &T::CheckAdState)
            .Method("CheckVidwoAdPreloadState", &T::CheckVidwoAdPreloadState)
            .Method("ShowNoAdAvailableDialog", &T::ShowNoAdAvailableDialog);
        engine::AddEventField(b, "onNoAvailable", &T::onNoAvailable);
        // OnReward is added by hand here because this class shows its faces through
        // availableObject and noAvailableObject, so WatchButtonFields with its two buttons is not
        // used for it.
        engine::AddEventField(b, "OnReward", &T::OnReward);
    }
    {
        using T = WatchAdGetReward;
        auto b = registry.Register<T, SDKComponent>("WatchAdGetReward");
        AnalyticsFields(b);
        WatchButtonFields(b);
        // The limit of videos in a row and the length of the wait are fields here, whereas
        // ShopWacthAd has them as constants and registers neither.
        b.Field("keyWord", &T::keyWord)
            .Field("waitAdButton", &T::waitAdButton)
            .Field("text", &T::text)
            .Field("watchTimes", &T::watchTimes)
            .Field("waitTime", &T::waitTime)
            .Field("autoAddWatchAdButtonEffect", &T::autoAddWatchAdButtonEffect);
    }
    {
        // This class gets the two buttons and OnReward but no analytics fields, and nothing for a
        // wait: its pause between payments is internal and not registered.
        auto b = registry.Register<WatchADsGetRewardNoWait, SDKComponent>("WatchADsGetRewardNoWait");
        b.Field("keyWord", &WatchADsGetRewardNoWait::keyWord);
        WatchButtonFields(b);
    }
    {
        using T = RewardWatchAdButton;
        auto b = registry.Register<T, SDKComponent>("RewardWatchAdButton");
        ReadinessStateFields(b);
        // The std::function hooks of this class are left out, since they are set from code; only
        // the texts, pictures and the dialog switch are registered.
        b.Field("adStateAvailableText", &T::adStateAvailableText)
            .Field("adStateNoAvailableText", &T::adStateNoAvailableText)
            .Field("adStateImage", &T::adStateImage)
            .Field("availableSprite", &T::availableSprite)
            .Field("noAvailableSprite", &T::noAvailableSprite)
            .Field("showNoVailableAdDialog", &T::showNoVailableAdDialog)
            .Method("OnClickNoAvailableVideo", &T::OnClickNoAvailableVideo);
    }
    // Registered on MonoBehaviour and not on SDKComponent. The second type argument names the base
    // class, so it has to change along with the class declaration.
    registry.Register<WatchADsToSkipLevel, MonoBehaviour>("WatchADsToSkipLevel")
        .Field("watchADToSkipLevel", &WatchADsToSkipLevel::watchADToSkipLevel)
        .Method("SuccessSkipLevel", &WatchADsToSkipLevel::SuccessSkipLevel);
    registry.Register<SkipLevelButton, SDKComponent>("SkipLevelButton")
        .Method("OnClick", &SkipLevelButton::OnClick);
    registry.Register<ShopWacthAd, SDKComponent>("ShopWacthAd")
        .Field("nowAdState", &ShopWacthAd::nowAdState)
        .Field("wait", &ShopWacthAd::wait)
        .Field("lastTime", &ShopWacthAd::lastTime)
        .Field("text", &ShopWacthAd::text)
        .Field("coinCount", &ShopWacthAd::coinCount)
        .Method("OnWatchVideo", &ShopWacthAd::OnWatchVideo)
        .Method("ChangeCoin", &ShopWacthAd::ChangeCoin);
    {
        using T = RewardResponses;
        // DoAnim and ReadInt are not registered, as they are steps of the reward methods and not
        // entry points for a scene event.
        registry.Register<T, MonoBehaviour>("RewardResponses")
            .Field("cashAnim", &T::cashAnim)
            .Field("cashAnimText", &T::cashAnimText)
            .Field("TargetText", &T::TargetText)
            .Field("TargetTotalText", &T::TargetTotalText)
            .Field("TargetMultiText", &T::TargetMultiText)
            .Method("CoinReward", &T::CoinReward)
            .Method("CoinCountRewardWithAnim",
                    static_cast<void (T::*)(int)>(&T::CoinCountRewardWithAnim))
            .Method("CoinRewardWithAnim", &T::CoinRewardWithAnim)
            .Method("ToggleWatchAdButton", &T::ToggleWatchAdButton);
    }
    // Anim2 is left out because it is the second half of PlayAnim and expects the copy made there.
    registry.Register<GetRewardAnim, MonoBehaviour>("GetRewardAnim")
        .Field("targetText", &GetRewardAnim::targetText)
        .Field("animTime", &GetRewardAnim::animTime)
        .Field("moveOffset", &GetRewardAnim::moveOffset)
        .Method("PlayAnim", &GetRewardAnim::PlayAnim);
    registry.Register<WatchAdGetRewardButtonEffect, MonoBehaviour>("WatchAdGetRewardButtonEffect")
        .Field("clickEffect", &WatchAdGetRewardButtonEffect::clickEffect)
        .Field("IsAnimate", &WatchAdGetRewardButtonEffect::IsAnimate)
        .Field("animteValue", &WatchAdGetRewardButtonEffect::animteValue)
        .Field("clickvalue", &WatchAdGetRewardButtonEffect::clickvalue);
}
