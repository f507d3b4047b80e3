/*
 * Fills the level page when it starts. It settles which map is chosen, keeps the level records
 * belonging to that map, asks the grid for as many buttons and then pairs buttons and records by
 * index. Without a grid or user data the page is left untouched.
 */
#include "game/select/LevelSelect.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "game/data/GDEDataExtensions.h"
#include "game/data/GDELevelDataData.h"
#include "game/data/GDESceneDataData.h"
#include "game/flow/Loading.h"
#include "game/select/LevelIcon.h"
#include "game/select/SceneSelect.h"
#include "game/select/SelectNames.h"
#include "game/shell/Main.h"

namespace {

// Skips as many characters as the prefix has, without comparing them, and reads digits up to the
// first other character. A key that is too short, has no digits there or overflows gives 0.
int32_t LevelNumber(const std::string& key) {
    const size_t prefix = std::char_traits<char>::length(select_names::LevelKeyPrefix);
    int32_t number = 0;
    if (key.size() > prefix) std::from_chars(key.data() + prefix, key.data() + key.size(), number);
    return number;
}

}  // namespace

void LevelSelect::Back() { Loading::LoadScene(select_names::GarageScene, select_names::LoadingScene); }

void LevelSelect::Start() {
    LevelListMaker* grid = maker.Get();
    Main* main = Main::Sington();
    auto user = main ? main->GetUserData() : nullptr;
    if (!grid || !user) return;
    const std::string scene = SceneSelect::CheckChosenScene(
        *user, GDEDataExtensions::GetDataList<GDESceneDataData>(GDEDataExtensions::GetKeysList<GDESceneDataData>()));
    std::vector<std::shared_ptr<GDELevelDataData>> kept;
    for (const std::string& key : GDEDataExtensions::GetKeysList<GDELevelDataData>()) {
        auto record = GDEDataExtensions::TryGetCustom<GDELevelDataData>(key);
        // Records keep the key list's order, which becomes the order of the buttons.
        if (record && record->belongscene() == scene) kept.push_back(std::move(record));
    }
    const auto& made = grid->MakeList(static_cast<int32_t>(kept.size()));
    // Only the first 64 characters of the map name go into the log.
    if (kept.empty()) engine::Debug::LogWarning("The map \"" + scene.substr(0, 64) + "\" has no levels");
    for (size_t i = 0; i < made.size(); ++i) {
        engine::GameObject* button = made[i].Get();
        if (!button) continue;
        // The grid always makes one button; with no level behind it, it stays hidden.
        if (i >= kept.size()) {
            button->SetActive(false);
            continue;
        }
        LevelIcon* icon = button->GetComponent<LevelIcon>();
        if (!icon) continue;
        // The number comes from the key, not from the button's position, so gaps in the numbering
        // survive. It must be set before the lock calls below, which print it.
        icon->level = LevelNumber(kept[i]->Key());
        icon->starCount = kept[i]->nowStars();
        if (kept[i]->isunlcok()) icon->SetUnLock();
        else icon->SetLock();
    }
}
