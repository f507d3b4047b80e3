/*
 * Drives the look of one bonus tile. Awake sets up the sound and the amount text; after that the
 * window either calls ShowAnimate, which leads to PlayGetCoins a second later, or SetToHasGet,
 * which goes straight to the collected picture without sound or animation.
 */
#include "game/shop/DayItem.h"

#include <string>

void DayItem::SetEnabled(const engine::Ref<engine::Image>& img, bool on) {
    if (engine::Image* i = img.Get()) i->SetEnabled(on);
}

void DayItem::ShowAmount() {
    if (engine::Text* t = money.Get()) t->SetText("+" + std::to_string(coins));
}

void DayItem::Awake() {
    // The source is made here, so it replaces whatever getCoinsAudio held before.
    engine::AudioSource* audio = gameObject()->AddComponent<engine::AudioSource>();
    audio->playOnAwake = false;
    audio->loop = false;
    audio->clip = sound;
    getCoinsAudio = engine::Ref<engine::AudioSource>(audio);
    showAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (hideMoney) {
        if (engine::Text* t = money.Get()) t->SetText("+???");
    } else {
        ShowAmount();
    }
    SetEnabled(hasImage, false);
}

void DayItem::ShowAnimate() {
    if (engine::Text* t = day.Get()) {
        t->SetText(kTodayCaption);
        t->SetColor(todayColor);
    }
    // The method is named by a string, so renaming it means changing this too.
    Invoke("PlayGetCoins", 1.0f);
}

void DayItem::PlayGetCoins() {
    ShowAmount();
    SetEnabled(image, false);
    SetEnabled(hasImage, true);
    if (engine::Animator* a = showAnimator.Get()) a->SetTrigger(kGetCoinsTrigger);
    PlaySound();
}

void DayItem::PlaySound() {
    if (engine::AudioSource* a = getCoinsAudio.Get()) a->Play();
}

void DayItem::SetToHasGet() {
    if (engine::Text* t = money.Get()) t->SetText("");
    SetEnabled(image, false);
    SetEnabled(hasImage, true);
}
