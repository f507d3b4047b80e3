/*
 * Hands out the run-long Main object and answers the level questions from two sources: the shared
 * user record, which holds the current level number, and the level records, found by a key built
 * from that number. Questions about the next level read the user record first, so without one they
 * answer as if no next level existed.
 */
#include "game/shell/Main.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "game/data/GDEDataExtensions.h"
#include "game/data/GDEItemKeys.h"

namespace {
constexpr const char* kLastLevel = " Last Level";
}

Main* Main::Sington() {
    // A set reference ends the call here, so the creation below runs on first use or after the old
    // object is gone.
    if (Main* main = mainSington.Get()) return main;
    engine::GameObject* go = engine::GameObject::Create("Main");
    if (!go) {
        engine::Debug::LogError("Main: no world to create the game singleton in");
        return nullptr;
    }
    engine::DontDestroyOnLoad(go);
    Main* main = go->AddComponent<Main>();
    mainSington = main;
    return main;
}

void Main::Awake() {
    GDEDataExtensions::InitGDEDataManager();
}

std::shared_ptr<GDEUserDataData> Main::GetUserData() {
    if (GDEDataExtensions::IsNullOrEmpty(userData))
        userData = GDEDataExtensions::TryGetCustom<GDEUserDataData>(GDEItemKeys::UserData_UserData);
    return userData;
}

std::string Main::GetLevelDataKey(int32_t levelIndex) {
    return "level" + std::to_string(levelIndex);
}

std::shared_ptr<GDELevelDataData> Main::GetNowLevelData(int32_t levelIndex) {
    return GDEDataExtensions::TryGetCustom<GDELevelDataData>(GetLevelDataKey(levelIndex));
}

std::shared_ptr<GDELevelDataData> Main::GetNextLevelData() {
    auto user = GetUserData();
    if (!user) return nullptr;
    // With nowlevel 3 this looks up "level4"; past the last level it gives null.
    return GetNowLevelData(user->nowlevel() + 1);
}

bool Main::IsLastLevel() {
    auto user = GetUserData();
    // A missing user record falls through and counts as the last level.
    if (user && GDEDataExtensions::ExistKey(GetLevelDataKey(user->nowlevel() + 1))) return false;
    engine::Debug::Log(kLastLevel);
    return true;
}

void Main::SetNextLevelUnlock() {
    auto next = GetNextLevelData();
    // Null covers both a missing user record and a missing next level; neither changes anything.
    if (GDEDataExtensions::IsNullOrEmpty(next)) {
        engine::Debug::Log(kLastLevel);
        return;
    }
    next->set_isunlcok(true);
}

bool Main::CanShowSkipLevelButton() {
    bool result = true;
    auto next = GetNextLevelData();
    if (GDEDataExtensions::IsNullOrEmpty(next)) {
        engine::Debug::Log(kLastLevel);
        result = false;
    } else {
        engine::Debug::Log(next->Key());
        if (next->isunlcok()) {
            engine::Debug::Log("Next Level unlocked");
            result = false;
        }
    }
    auto user = GetUserData();
    // The 0 serves the log line only and does not affect the result.
    const int32_t nowlevel = user ? user->nowlevel() : 0;
    engine::Debug::Log("Can Show Skip Button : " + std::to_string(nowlevel) + " --> " +
                       engine::text::ToString(result) +
                       " -> Time: " + engine::text::ToString(engine::Time::time()));
    return result;
}
