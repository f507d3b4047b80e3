#pragma once
// The daily bonus window: five day tiles, one paid per local calendar day.
// A visit on the day after the last collection advances the streak, any
// other day starts it again at the first tile, and after the last tile the
// cycle restarts. The streak lives in the preference store ("DailyBouns",
// "NowDay"); the day's coins are credited in the same store transaction as
// the streak, so leaving the window early never loses them.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/shop/DayItem.h"

class DailyBonusCtrl : public engine::MonoBehaviour {
public:
    static constexpr const char* kStreakKey = "DailyBouns";
    // The local date of the last collection as yyyymmdd. Older saves hold
    // the day of the year (1..366) under the same key.
    static constexpr const char* kDayKey = "NowDay";

    std::vector<engine::Ref<DayItem>> list;
    // Tiles per cycle.
    int32_t days = 5;
    engine::Ref<engine::GameObject> closeButton;

    // True when today's bonus has been collected.
    static bool IsGot();
    // Today's local date as yyyymmdd, from the world's calendar clock.
    static int32_t Today();
    // The stored date of the last collection as yyyymmdd, 0 for none. An
    // older day-of-year value is read as that day of the current year (of
    // the previous year when that would lie ahead) and stored back so.
    static int32_t LastCollected();

    void ShowWindow();
    // Collects today's tile, or only shows the collected ones when today is
    // already paid.
    void FreashData();
    void ShowCloseButton();
    void Close();

    void Start() override;

private:
    DayItem* Tile(int32_t index) const;
    void Pay(int32_t streak, int32_t today);
};
