/*
 * Turns level state into text, bar fills and panels. The clock is pulled from the rule on every
 * frame, while the other figures are pushed in through the setters. Widgets are reached through
 * Refs tested at each use, so an unassigned one is skipped. A panel's object is activated before
 * its named tween starts, and the pause panel closes in the reverse order, tween first and object
 * later.
 */
#include "game/level/CarParkUICtrl.h"

#include <cstdio>

#include "engine/prefs/PlayerPrefs.h"
#include "game/level/CarParkGameRule.h"
#include "game/level/LevelNames.h"
#include "tween/Tweening.h"
#include "ui/tween/UITween.h"

namespace {
constexpr float kBlackmaskLife = 0.5f;
constexpr float kPauseCloseDelay = 1.0f;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void Fill(const engine::Ref<engine::Image>& image, float value) {
    if (engine::Image* i = image.Get()) i->SetFillAmount(value);
}
}  // namespace

std::string CarParkUICtrl::TimeText(float seconds) {
    // Truncated towards zero, so a clock a little below zero reads 00:00.
    int minutes = static_cast<int>(seconds / 60.0f);
    // For 125.7 seconds, minutes is 2 and the rest 5.7 is cut to 5, giving "02:05". The minutes
    // are not capped, so 6000 seconds reads "100:00".
    int rest = static_cast<int>(seconds - static_cast<float>(minutes) * 60.0f);
    if (minutes < 0) minutes = 0;
    if (rest < 0) rest = 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, rest);
    return buffer;
}

void CarParkUICtrl::Start() {
    FreashCtrl();
    // The mask covers the start of the level and is destroyed half a second later.
    if (engine::GameObject* mask = blackmask.Get()) engine::Object::Destroy(mask, kBlackmaskLife);
}

void CarParkUICtrl::Update() {
    FreashTime();
}

void CarParkUICtrl::FreashTime() {
    if (CarParkGameRule* rule = gameRule.Get())
        SetText(gameTimeText, "Time:" + TimeText(rule->time));
}

void CarParkUICtrl::FreashNeedTime(float value) {
    SetText(needTimeText, TimeText(value));
}

void CarParkUICtrl::FreashCtrl() {
    // All layouts are switched off first, so at most one is left on whatever was showing before.
    for (const auto& ref : ctrls)
        if (engine::GameObject* c = ref.Get()) c->SetActive(false);
    int type = engine::PlayerPrefs::GetInt(level_names::CtrlTypeKey, 0);
    // Only the chooser writes the key, but a save from elsewhere may hold
    // anything: the first layout stands in for one that does not exist.
    if (type < 0 || type >= static_cast<int>(ctrls.size())) type = 0;
    // Still needed after the fallback to 0: with no layouts at all, even index 0 is out of range.
    if (type < static_cast<int>(ctrls.size()))
        if (engine::GameObject* c = ctrls[type].Get()) c->SetActive(true);
}

void CarParkUICtrl::SetGas(float value) {
    Fill(gasBar, value);
}

void CarParkUICtrl::SetHp(float value) {
    // The effect plays on every call, even when the value has not changed.
    UITween::ShowTween(level_names::HpEffect);
    Fill(hpBar, value);
}

void CarParkUICtrl::FreashGoodData(const std::string& info) {
    SetText(goodText, info);
}

void CarParkUICtrl::ShowInfo(const std::string& info) {
    SetText(infoText, info);
    UITween::ShowTween(level_names::ShowInfoTween);
}

void CarParkUICtrl::OpenPause() {
    if (engine::GameObject* p = pause.Get()) p->SetActive(true);
    UITween::ShowTween(level_names::PauseTween);
}

void CarParkUICtrl::ClosePause() {
    FreashCtrl();
    UITween::HideTween(level_names::PauseTween);
    engine::Ref<engine::GameObject> panel = pause;
    // The object stays active for a second so that the hide tween can be seen. The Ref is copied
    // into the call, which therefore does not touch the HUD itself.
    tween::DelayedCall(kPauseCloseDelay, [panel] {
        if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    }).SetTarget(engine::Ref<CarParkUICtrl>(this).GetHandle());
}

void CarParkUICtrl::OpenFail() {
    // Later calls return here, so the first reason shown stays on the panel.
    if (isShowFail) return;
    if (engine::GameObject* f = fail.Get()) f->SetActive(true);
    std::string reason;
    CarParkGameRule* rule = gameRule.Get();
    if (rule && !rule->failReason().empty()) {
        reason = rule->failReason();
    } else {
        // Reached when the rule has no reason yet. An inactive player object counts as a crash and
        // is tested before the clock; with neither sign, or with no rule, the reason is lack of
        // fuel.
        const engine::GameObject* car = rule ? rule->player.Get() : nullptr;
        if (car && !car->activeSelf())
            reason = level_names::ReasonCrashed;
        else if (rule && rule->time <= 0.0f)
            reason = level_names::ReasonOutOfTime;
        else
            reason = level_names::ReasonOutOfFuel;
    }
    SetText(gameOverResons, reason);
    UITween::ShowTween(level_names::FailTween);
    isShowFail = true;
}

void CarParkUICtrl::OpenWin() {
    if (engine::GameObject* w = win.Get()) w->SetActive(true);
    UITween::ShowTween(level_names::WinTween);
}

void CarParkUICtrl::SetWinInfo(int starB, int timeB, const std::string& starsinfoB,
                               const std::string& starsinfoB2, const std::string& timeinfoB,
                               const std::string& timeinfoB2) {
    SetText(starBonue, std::to_string(starB));
    SetText(timeBonus, std::to_string(timeB));
    // The total is summed here, so callers pass only the two parts: 200 and 150 show 350.
    SetText(totalBonus, std::to_string(starB + timeB));
    SetText(starInfo, starsinfoB);
    SetText(starInfo2, starsinfoB2);
    SetText(timeInfo, timeinfoB);
    SetText(timeInfo2, timeinfoB2);
}
