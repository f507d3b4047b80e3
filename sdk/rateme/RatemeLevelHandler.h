#pragma once
// The rate-me prompt's bookkeeping: the ids of completed levels in the
// preference store, whether a prompt is due (enough new ids since the last
// one, under the per-run limit, not switched off for good), and the one
// waiting callback of the caller, run when the prompt closes or at once
// when none is due. One handler lives for the whole run, made from the
// stored template "RatemeLevelHandler" (a default one, logged, without it).

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"

struct SdkStatics;

class RatemeLevelHandler : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr const char* nowLevelPrefsKey = "Rateme_nowLevel";
    static constexpr const char* preLevelPrefsKey = "Rateme_preLevel";
    static constexpr const char* nowShowRatemeCountPrefsKey = "Rateme_nowShowRateme";
    static constexpr const char* kTemplateName = "RatemeLevelHandler";
    // The never flag's key while no hub with app settings lives.
    static constexpr const char* kDefaultRatemePrefsKey = "ratemeDisabled";

    // The handler; on first use a copy of the template "RatemeLevelHandler"
    // named so, or, when the template is missing or unusable, a handler with
    // the default settings (logged). Null only without a world.
    static RatemeLevelHandler* GetInstance();
    static RatemeLevelHandler* Instance() { return GetInstance(); }
    static RatemeLevelHandler* UnSafeInstance() { return instance.Get(); }

    void CompleteLevel(const std::string& levelId, Action callBack);
    void CompleteLevelWithoutDialog(const std::string& levelId);
    void ShowRatemeDialogWithCheck(Action callBack);
    void ShowRatemeDialog();
    void OnRatemeDialogClose();
    void CheckLevelTrigger();
    void UpdatePreLevel();
    void AddShowRateMe();
    void OnShowRateMe();
    void ResetPlayerPrefs();
    static int PlayedLevelCount();
    // The never-again flag, kept by the hub's app settings (its store key,
    // "ratemeDisabled" unless set otherwise).
    static bool IsRatemeDisabled();
    static void SetRatemeDisabled(bool disabled);

    static std::string List2String(const std::vector<std::string>& list);
    static std::vector<std::string> String2Array(const std::string& text);
    static void String2List(std::vector<std::string>& list, const std::string& text);

    int showRatemeLevelInterval = 3;
    bool countLevelOnlyCurrentPlay = false;
    int showRatemeCountLimit = 2;
    bool countLimitOnlyCurrentPlay = true;
    std::vector<std::string> preLevelIds;
    std::vector<std::string> nowLevelIds;
    bool hasTwoLevel = true;
    bool onlyShowDiaglogAfterGameCompleteMenu = true;

    bool canShowDialgoNow() const { return canShowDialgoNow_; }
    bool waitingCallBack() const { return static_cast<bool>(onCloseCallBack); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded();

    friend struct SdkStatics;
    static engine::Ref<RatemeLevelHandler> instance;
    bool canShowDialgoNow_ = false;
    bool sceneChangeFlagWhileDelay = false;
    Action onCloseCallBack;
    uint32_t sceneLoadedListener_ = 0;
    bool listening_ = false;
};
