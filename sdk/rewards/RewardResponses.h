#pragma once
// The payout target that scenes bind to the reward events of the video
// buttons. Coins reach the user record at once, so every screen reading
// the coins sees them; only the floating "+N" text, the sound and the
// count-up of the panel's numbers wait for the animation. After a
// multiplied reward it switches the video button of its own object off.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Text.h"

class RewardResponses : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::GameObject> cashAnim;
    engine::Ref<engine::Text> cashAnimText;
    engine::Ref<engine::Text> TargetText;
    engine::Ref<engine::Text> TargetTotalText;
    engine::Ref<engine::Text> TargetMultiText;

    void CoinReward(int coin);
    void CoinCountRewardWithAnim(int targetReward);
    void CoinRewardWithAnim(float pesent);
    void CoinCountRewardWithAnim(int reward, int targetReward, float pesent);
    void ToggleWatchAdButton();
    engine::Routine DoAnim(engine::Ref<engine::Text> numberText, int from, int to, float time,
                           Action callback);

    // A shown integer: optional '+', digits, group commas. Anything else is
    // logged and read as 0.
    static int ReadInt(const std::string& text, const char* what);

    void Start() override;

private:
    static void AddMoney(int coin);
};
