#pragma once
// One tile of the daily bonus window: its caption, its coin amount, and the
// two pictures of a tile not yet collected and collected. The window credits
// the coins together with the streak; the tile only shows the payment a
// second later (caption "TODAY", the amount, the animator trigger, the coin
// sound).

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DayItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTodayCaption = "TODAY";
    static constexpr const char* kGetCoinsTrigger = "GetCoins";

    engine::Ref<engine::Text> day;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> money;
    engine::Ref<engine::Image> hasImage;
    int32_t coins = 0;
    // Shows "+???" instead of the amount until the tile is paid.
    bool hideMoney = false;
    engine::Ref<engine::Animator> showAnimator;
    engine::Ref<engine::AudioClip> sound;
    engine::Ref<engine::AudioSource> getCoinsAudio;
    engine::Color todayColor{1.0f, 0.9215686f, 0.0156863f, 1.0f};

    // Marks the tile as today's and shows its payment 1 s later (scaled time).
    void ShowAnimate();
    // The look of a paid tile; the coins were credited with the streak.
    void PlayGetCoins();
    void PlaySound();
    void SetToHasGet();
    void SetToNoGet() {}

    void Awake() override;

private:
    static void SetEnabled(const engine::Ref<engine::Image>& img, bool on);
    void ShowAmount();
};
