#pragma once
// One-time actions per application version: each record names a version
// and code and runs its action the first time a build that lists it starts,
// never again on this device (a stored 1 under its key says it started).
// The hub makes one on start-up; this build lists no action, so only the
// closing line is written.

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"

class AppVersionAction : public engine::MonoBehaviour {
public:
    class VersionAction {
    public:
        VersionAction(std::string versionName, std::string versionCode, std::function<void()> additionAction);

        std::string versionName;
        std::string versionCode;
        std::function<void()> additionAction;

        // "VersionAction (" + name + ":" + code + ")".
        std::string prefsKey() const;
        void CheckAndInvokeVersionAction();
        static void CheckAndInvoke(std::vector<VersionAction>& list);
    };

    void SetVersionActions();
    void VersionCode_1_Action() {}
    void VersionCode_2_Action() {}

    void Start() override { SetVersionActions(); }
};
