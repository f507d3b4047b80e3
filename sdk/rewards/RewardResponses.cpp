/*
 * Pays coins into the user record first and then plays the show around them: floating text, sounds
 * and numbers counting up. CoinRewardWithAnim and the one-argument CoinCountRewardWithAnim both
 * work out their amounts from TargetText and end in the three-argument overload. That overload
 * waits for the floating text, then starts DoAnim coroutines whose callback is
 * ToggleWatchAdButton. Since the payment comes before anything visual, an absent label or
 * animation object does not cost the player coins.
 */
#include "sdk/rewards/RewardResponses.h"

#include <climits>

#include "audiomanager/AudioManager.h"
#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "game/shell/Main.h"
#include "sdk/rewards/GetRewardAnim.h"
#include "sdk/rewards/WatchAdButtonWithTwoStates.h"
#include "sdk/rewards/WatchAdGetReward.h"
#include "tween/Tweening.h"
#include "ui/time/TimeManager.h"

namespace {
constexpr const char* kBuySound = "Buy";
constexpr const char* kGetRewardSound = "GetReward";

void PlaySound(const char* name) {
    audiomanager::AudioManager::PlaySound(name);
}
}  // namespace

// The scene's cashAnim object serves as a holder for the effect; GetRewardAnim activates its
// copies itself.
void RewardResponses::Start() {
    if (engine::GameObject* anim = cashAnim.Get()) anim->SetActive(false);
}

void RewardResponses::AddMoney(int coin) {
    Main* main = Main::Sington();
    if (!main) return;
    if (auto user = main->GetUserData()) user->set_money(user->money() + coin);
}

// Accepts "+1,250" as 1250. The position of commas is not checked beyond needing a digit somewhere
// before and a character after, so "1,2" reads as 12, while "1,", a lone "+", a minus sign or an
// empty text gives 0.
int RewardResponses::ReadInt(const std::string& text, const char* what) {
    size_t i = 0;
    if (i < text.size() && text[i] == '+') ++i;
    long long value = 0;
    bool digits = false;
    bool ok = i < text.size();
    for (; ok && i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            digits = true;
            // Checking after every digit stops the loop as soon as the value passes INT_MAX, so
            // the long long can't overflow however long the text is.
            ok = value <= INT_MAX;
        } else {
            ok = c == ',' && digits && i + 1 < text.size();
        }
    }
    if (ok && digits) return static_cast<int>(value);
    engine::Debug::LogError(std::string(what) + " does not show a whole number; read as 0");
    return 0;
}

void RewardResponses::CoinReward(int coin) {
    AddMoney(coin);
    engine::GameObject* anim = cashAnim.Get();
    engine::Text* label = cashAnimText.Get();
    GetRewardAnim* floating = anim ? anim->GetComponent<GetRewardAnim>() : nullptr;
    // With nothing to show, the sound plays at once instead of after the animation.
    if (!anim || !label) {
        PlaySound(kBuySound);
        return;
    }
    label->SetText("+" + std::to_string(coin));
    if (floating) floating->PlayAnim();
    tween::DelayedCall(
        floating ? floating->animTime : 0.0f, [] { PlaySound(kBuySound); }, true);
}

void RewardResponses::CoinCountRewardWithAnim(int targetReward) {
    const engine::Text* base = TargetText.Get();
    CoinCountRewardWithAnim(base ? ReadInt(base->text(), "TargetText") : 0, targetReward, -1.0f);
}

void RewardResponses::CoinRewardWithAnim(float pesent) {
    const engine::Text* base = TargetText.Get();
    if (!base) {
        engine::Debug::LogError(gameObject()->name() + " CoinRewardWithAnim needs TargetText");
        return;
    }
    const int reward = ReadInt(base->text(), "TargetText");
    // The product is cut to a whole number: a shown 25 with pesent 0.5 pays 12, not 12.5.
    CoinCountRewardWithAnim(reward, static_cast<int>(static_cast<float>(reward) * pesent), pesent);
}

void RewardResponses::CoinCountRewardWithAnim(int reward, int targetReward, float pesent) {
    AddMoney(targetReward);
    if (engine::Text* label = cashAnimText.Get())
        label->SetText("+" + std::to_string(targetReward));
    engine::GameObject* anim = cashAnim.Get();
    // The coins are already paid at this point; without cashAnim the sounds, the count-up and the
    // toggle are left out.
    if (!anim) return;
    GetRewardAnim* floating = anim->GetComponent<GetRewardAnim>();
    if (floating) floating->PlayAnim();
    engine::Ref<RewardResponses> self(this);
    tween::DelayedCall(
        floating ? floating->animTime : 0.0f,
        [self, reward, targetReward, pesent] {
            RewardResponses* me = self.Get();
            // The sound comes before the check on the component, so it is heard even if the panel
            // was destroyed during the animation.
            PlaySound(kBuySound);
            if (!me) return;
            // Captures the Ref and not the raw pointer, because it runs up to two seconds later,
            // at the end of a count-up.
            const Action toggle = [self] {
                if (RewardResponses* r = self.Get()) r->ToggleWatchAdButton();
            };
            if (me->TargetText) {
                PlaySound(kGetRewardSound);
                me->StartCoroutine(
                    me->DoAnim(me->TargetText, reward, reward + targetReward, 2.0f, toggle));
            }
            if (engine::Text* total = me->TargetTotalText.Get()) {
                // The count-up starts from what the label shows, not from the user record, which
                // already includes the reward.
                const int from = ReadInt(total->text(), "TargetTotalText");
                me->StartCoroutine(
                    me->DoAnim(me->TargetTotalText, from, from + targetReward, 1.0f, toggle));
            }
            if (engine::Text* multi = me->TargetMultiText.Get()) {
                const std::string& shown = multi->text();
                // The first character is the "x" and is cut off; substr(1) on an empty string
                // would throw, so an empty text goes to ReadInt as it is. A shown 2 with pesent
                // 0.5 becomes 1.5 times 2, which is 3.
                const int a = ReadInt(shown.empty() ? shown : shown.substr(1), "TargetMultiText");
                multi->SetText("x" +
                               engine::text::ToString((pesent + 1.0f) * static_cast<float>(a)));
            }
        },
        true);
}

// Disabling the component comes along with hiding its button, since the component's own updates
// could otherwise show the button again. The object may carry either kind of video button, so both
// are looked up.
void RewardResponses::ToggleWatchAdButton() {
    if (auto* button = GetComponent<WatchAdGetReward>()) {
        button->SetEnabled(false);
        if (engine::Button* watch = button->watchAdButton.Get())
            WatchAdButtonWithTwoStates::ToggleActive(watch->gameObject(), false);
    }
    if (auto* button = GetComponent<WatchAdButtonWithTwoStates>()) {
        button->SetEnabled(false);
        WatchAdButtonWithTwoStates::ToggleActive(button->availableObject.Get(), false);
    }
}

// Counts in a straight line from one number to the other: from 100 to 300 over 2 seconds, it shows
// 150 after half a second. The label is looked up anew every frame because it can be destroyed
// between frames.
engine::Routine RewardResponses::DoAnim(engine::Ref<engine::Text> numberText, int from, int to,
                                        float time, Action callback) {
    float timer = 0;
    while (timer <= time) {
        // While the game clock stands at scale 0 the unscaled step is used, otherwise the count
        // would stay stuck for as long as the pause lasts.
        timer += TimeManager::scale() != 0.0f ? engine::Time::deltaTime()
                                              : engine::Time::unscaledDeltaTime();
        if (engine::Text* t = numberText.Get())
            t->SetText(std::to_string(static_cast<int>(
                static_cast<float>(from) + timer / time * static_cast<float>(to - from))));
        co_await engine::NextFrame{};
    }
    // The last pass can step beyond the full time and show a little more than the target, so the
    // exact number is written once the loop ends.
    if (engine::Text* t = numberText.Get()) t->SetText(std::to_string(to));
    if (callback) callback();
}
