/*
 * Turns enable and disable into calls on TimeManager, with its own object as the key. Each call is
 * made when that direction's flag is set or the active scene's name matches a keyword.
 */
#include "ui/time/TimeFreezer.h"

#include "engine/core/World.h"
#include "engine/text/Strings.h"
#include "ui/time/TimeManager.h"

void TimeFreezer::CheckFreezeTime() {
    if (alwaysFreeze || CheckSceneKeywords()) FreezeTime(gameObject());
}

void TimeFreezer::CheckUnFreezeTime() {
    if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime(gameObject());
}

bool TimeFreezer::CheckSceneKeywords() const {
    engine::World* world = engine::World::Current();
    const std::string scene =
        world ? engine::text::ToUpper(world->ActiveScene().name()) : std::string();
    for (const std::string& keyword : freezeTimeSceneKeywords) {
        // Both sides are upper-cased, so the keyword "menu" matches the scene "MainMenu": "MENU"
        // is found in "MAINMENU".
        if (scene.find(engine::text::ToUpper(keyword)) != std::string::npos) return true;
    }
    return false;
}

void TimeFreezer::FreezeTime() { FreezeTime(gameObject()); }
void TimeFreezer::UnFreezeTime() { UnFreezeTime(gameObject()); }
void TimeFreezer::FreezeTime(engine::GameObject* item) { TimeManager::FreezeTime(item); }
void TimeFreezer::UnFreezeTime(engine::GameObject* item) { TimeManager::UnFreezeTime(item); }
