/*
 * Reads the stored layout index at start, then keeps the field, the preference and the check mark
 * in step on each choice.
 */
#include "game/level/CtrlChoose.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/level/LevelNames.h"

void CtrlChoose::Start() {
    nowChoose = engine::PlayerPrefs::GetInt(level_names::CtrlTypeKey, 0);
    Refresh();
}

void CtrlChoose::Choose(int32_t type) {
    nowChoose = type;
    engine::PlayerPrefs::SetInt(level_names::CtrlTypeKey, type);
    Refresh();
}

void CtrlChoose::Refresh() {
    // Clearing every mark first keeps a changed choice from leaving two lit.
    for (const auto& ref : yess)
        if (engine::GameObject* mark = ref.Get()) mark->SetActive(false);
    // A stored value without a mark (from an older save) marks nothing.
    if (nowChoose >= 0 && nowChoose < static_cast<int32_t>(yess.size()))
        if (engine::GameObject* mark = yess[nowChoose].Get()) mark->SetActive(true);
}
