#pragma once
// The one object of the game that lives for the whole run. Made on first
// use of Sington() on an object "Main" kept across scene loads, it starts
// the game data, keeps the single shared user record, and answers the
// level questions: the current level, the next one, whether the current one
// is the last, and unlocking the next one.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GDELevelDataData.h"
#include "game/data/GDEUserDataData.h"

class Main : public engine::MonoBehaviour {
public:
    // The one instance; none until first use (and again once its object is
    // gone, when the next Sington() makes a new one).
    static engine::Ref<Main> mainSington;

    // Null only when there is no world to make the object in (logged).
    static Main* Sington();

    // The cached user record, looked up again while it is missing or empty.
    // Every caller shares the same object, so a change made on one screen is
    // seen by the next without a reload.
    std::shared_ptr<GDEUserDataData> GetUserData();

    // "level" + levelIndex.
    static std::string GetLevelDataKey(int32_t levelIndex);
    // A freshly built level record; null when the data has no such level.
    std::shared_ptr<GDELevelDataData> GetNowLevelData(int32_t levelIndex);
    std::shared_ptr<GDELevelDataData> GetNextLevelData();
    // Tests the next level's key only; true (logging " Last Level") when
    // there is none.
    bool IsLastLevel();
    void SetNextLevelUnlock();
    // Whether the level selection may offer to skip the current level: only
    // while a next level exists and is still locked.
    bool CanShowSkipLevelButton();

    std::shared_ptr<GDEUserDataData> userData;

    void Awake() override;
};
