/*
 * Runs the free-coins panel as a small state machine over two flags: nowAdState for a ready video
 * and wait for a running cooldown. Start restores them from the hub and the preferences, Update
 * moves them on and ends the wait, and a paid video sets both anew. A face is switched only when
 * one of these changes, while the countdown text is rewritten every frame of a wait.
 */
#include "sdk/rewards/ShopWacthAd.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "game/shell/Main.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rewards/RewardCooldown.h"
#include "ui/tween/UITween.h"

void ShopWacthAd::ShowFaces(bool watchAd, bool noAd, bool waitFace) {
    const auto face = [](const char* name, bool shown) {
        if (shown)
            UITween::SetTweenTarget(name);
        else
            UITween::SetTweenHide(name);
    };
    face(kWatchAd, watchAd);
    face(kNoAdToWatch, noAd);
    face(kWait, waitFace);
}

void ShopWacthAd::Start() {
    if (!text) {
        engine::Debug::LogError(gameObject()->name() + " ShopWacthAd has no text; it stays idle");
        idle_ = true;
        return;
    }
    nowAdState = RewardCooldown::VideoReady();
    if (engine::PlayerPrefs::GetInt(RewardCooldown::kCanWatch, 1) == 1) {
        ShowFaces(nowAdState, !nowAdState, false);
    } else {
        lastTime = RewardCooldown::ReadEnd("", kWaitTime);
        wait = true;
        ShowFaces(false, false, true);
    }
}

void ShopWacthAd::Update() {
    if (idle_) return;
    if (!nowAdState && RewardCooldown::VideoReady()) {
        nowAdState = true;
        // During a wait the readiness is only remembered; the face for it is chosen when the wait
        // ends.
        if (!wait) ShowFaces(true, false, false);
    }
    if (!wait) return;
    // The subtraction is done in double and only the small difference becomes a float. Seconds
    // since 1970 are so large that a float would be off by up to a minute.
    const float r = static_cast<float>(lastTime - RewardCooldown::Clock());
    // Rounded up to whole minutes: 61 seconds left shows 2, 60 shows 1, and 0 appears only when
    // the time is up.
    if (engine::Text* t = text.Get())
        t->SetText(std::to_string(static_cast<int>(std::ceil(r / 60.0f))));
    if (r <= 0) {
        wait = false;
        engine::PlayerPrefs::SetInt(RewardCooldown::kCanWatch, 1);
        ShowFaces(nowAdState, !nowAdState, false);
    }
}

void ShopWacthAd::OnWatchVideo() {
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(this);
}

void ShopWacthAd::ChangeCoin(int count) {
    Main* main = Main::Sington();
    if (!main) return;
    if (auto user = main->GetUserData()) user->set_money(user->money() + count);
}

// No guard against a doubled call: each call pays, as the shop always did.
void ShopWacthAd::OnRewardAdCompleted() {
    engine::Debug::Log(gameObject()->name() +
                       "OnRewardAdCompleted -> Add Coin Count :" + std::to_string(coinCount));
    if (idle_) return;
    ChangeCoin(coinCount);
    wait = RewardCooldown::CountReward("", kWatchTimes, kWaitTime);
    // Cleared even if another video is ready, so that the next Update sees a change and, when no
    // cooldown runs, replaces the "Wait" face.
    nowAdState = false;
    lastTime = RewardCooldown::ReadEnd("", kWaitTime);
    ShowFaces(false, false, true);
}
