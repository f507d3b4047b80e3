/*
 * Runs version-bound actions at most once per installation's stored preferences, using one
 * PlayerPrefs flag for each name and code pair.
 */
#include "sdk/appinfo/AppVersionAction.h"

#include <exception>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

AppVersionAction::VersionAction::VersionAction(std::string name, std::string code, std::function<void()> action)
    : versionName(std::move(name)), versionCode(std::move(code)), additionAction(std::move(action)) {}

// Name "1.2" and code "3" give "VersionAction (1.2:3)". Changing either part makes a new key, and
// the action runs again.
std::string AppVersionAction::VersionAction::prefsKey() const {
    return "VersionAction (" + versionName + ":" + versionCode + ")";
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() {
    const std::string key = prefsKey();
    if (engine::PlayerPrefs::GetInt(key, 0) == 1) {
        engine::Debug::Log(key + " Has Been Invoke Addition Action");
        return;
    }
    // Stored before the action runs: one that fails is not started again.
    engine::PlayerPrefs::SetInt(key, 1);
    try {
        engine::Debug::Log(key + " begin Invoke Addition Action");
        // Thrown inside the try so that an empty action is logged like a failing one instead of
        // ending the loop in CheckAndInvoke. Its key is already stored by then.
        if (!additionAction) throw std::runtime_error("the action is missing");
        additionAction();
        engine::Debug::Log(key + " end Invoke Addition Action");
    } catch (const std::exception& e) {
        engine::Debug::LogError(key + " exception Invoke Addition Action : " + e.what());
    }
}

// Runs the actions in list order; one that throws a std::exception does not stop those after it.
void AppVersionAction::VersionAction::CheckAndInvoke(std::vector<VersionAction>& list) {
    for (VersionAction& action : list) action.CheckAndInvokeVersionAction();
    engine::Debug::Log("End VersionAction Checker");
}

void AppVersionAction::SetVersionActions() {
    std::vector<VersionAction> actions;
    VersionAction::CheckAndInvoke(actions);
}
