/*
 * Decides when to ask the player for a rating and runs the caller's callback afterwards. A
 * completed level is added to a comma-joined list in PlayerPrefs; CheckLevelTrigger compares that
 * list with the one saved at the last prompt and caches the answer in canShowDialgoNow_.
 * ShowRatemeDialog records the showing, then opens a MessageBox whose buttons lead back to
 * OnRatemeDialogClose. The preferences are the source of truth: the two member lists are reloaded
 * from them at each check, so a change must be stored before checking.
 */
#include "sdk/rateme/RatemeLevelHandler.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "sdk/appinfo/AppInfos.h"
#include "sdk/hub/SDKManager.h"
#include "ui/dialogs/MessageBox.h"

using engine::PlayerPrefs;

namespace {

// The settings store of the never flag: the hub's, when one lives with its
// app settings.
AppInfos* HubAppInfos() {
    // Null when no hub lives or it has no app settings; the callers then use PlayerPrefs directly.
    SDKManager* hub = SDKManager::Live();
    return hub ? hub->appInfos.Get() : nullptr;
}

}  // namespace

RatemeLevelHandler* RatemeLevelHandler::GetInstance() {
    if (RatemeLevelHandler* live = instance.Get()) return live;
    RatemeLevelHandler* handler = nullptr;
    engine::GameObject* go = nullptr;
    if (auto prefab = engine::Resources::Load<engine::GameObject>(kTemplateName)) {
        go = engine::Object::Instantiate(prefab.Get());
        handler = go ? go->GetComponent<RatemeLevelHandler>() : nullptr;
        // A template without the component is destroyed and forgotten, so that the fallback below
        // starts with a fresh object.
        if (!handler && go) {
            engine::Debug::LogError("RatemeLevelHandler: the template has no RatemeLevelHandler");
            engine::Object::DestroyImmediate(go);
            go = nullptr;
        }
    }
    if (!handler) {
        // Without its settings the prompt still works, with the defaults:
        // the game's win panel waits on this handler's callback.
        engine::Debug::LogError(
            "RatemeLevelHandler: no usable template \"RatemeLevelHandler\"; a handler with the default "
            "settings is used");
        go = engine::GameObject::Create(kTemplateName);
        if (!go) return nullptr;
        handler = go->AddComponent<RatemeLevelHandler>();
        if (!handler) return nullptr;
    }
    // Later calls return this handler from the first line, whatever Awake has done by then.
    instance = engine::Ref<RatemeLevelHandler>(handler);
    go->SetName(kTemplateName);
    return handler;
}

void RatemeLevelHandler::Awake() {
    // A second copy removes itself here, before it subscribes to scene loads or resets any stored
    // count.
    if (RatemeLevelHandler* live = instance.Get(); live && live != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<RatemeLevelHandler>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    // The listener may fire after this handler is destroyed, so it goes through a Ref.
    const engine::Ref<RatemeLevelHandler> self(this);
    if (auto* loaded = engine::SceneManager::sceneLoaded()) {
        sceneLoadedListener_ = loaded->AddListener([self](engine::Scene, engine::LoadSceneMode) {
            if (RatemeLevelHandler* h = self.Get()) h->OnSceneLoaded();
        });
        listening_ = true;
    }
    // Both resets must come before CheckLevelTrigger, which reads the stored values. Taking the
    // present list as the old one makes only levels completed from now on count towards the
    // interval.
    if (countLevelOnlyCurrentPlay) UpdatePreLevel();
    if (countLimitOnlyCurrentPlay) {
        PlayerPrefs::SetInt(nowShowRatemeCountPrefsKey, 0);
        engine::Debug::Log("Rest Reteme Count Limit : " +
                           std::to_string(PlayerPrefs::GetInt(nowShowRatemeCountPrefsKey, 0)));
    }
    CheckLevelTrigger();
}

void RatemeLevelHandler::OnDestroy() {
    // listening_ tells a real subscription from the default listener id 0, for example in a
    // duplicate that returned early from Awake.
    if (auto* loaded = engine::SceneManager::sceneLoaded(); loaded && listening_) {
        loaded->RemoveListener(sceneLoadedListener_);
    }
    listening_ = false;
}

void RatemeLevelHandler::OnSceneLoaded() {
    // Makes ShowRatemeDialogWithCheck skip the prompt until the next accepted level id clears the
    // flag. In the other mode, a prompt that is due opens right here, in the new scene.
    sceneChangeFlagWhileDelay = true;
    if (!onlyShowDiaglogAfterGameCompleteMenu && canShowDialgoNow_) {
        canShowDialgoNow_ = false;
        ShowRatemeDialog();
    }
}

bool RatemeLevelHandler::IsRatemeDisabled() {
    if (AppInfos* info = HubAppInfos()) return info->IsRatemeDisabled();
    return PlayerPrefs::GetInt(kDefaultRatemePrefsKey, 0) == 1;
}

void RatemeLevelHandler::SetRatemeDisabled(bool disabled) {
    // Picks the store the same way as IsRatemeDisabled, so a written flag is read back from the
    // same place while the hub's state is unchanged.
    if (AppInfos* info = HubAppInfos())
        info->SetIsRatemeDisabled(disabled);
    else
        PlayerPrefs::SetInt(kDefaultRatemePrefsKey, disabled ? 1 : 0);
}

// With interval 3, limit 2 and 4 old ids, a prompt is due from 7 completed ids on, provided 0 or 1
// prompts have been counted. After that showing the old list also holds 7, so the next one needs
// 10.
void RatemeLevelHandler::CheckLevelTrigger() {
    String2List(nowLevelIds, PlayerPrefs::GetString(nowLevelPrefsKey));
    String2List(preLevelIds, PlayerPrefs::GetString(preLevelPrefsKey));
    const int shown = PlayerPrefs::GetInt(nowShowRatemeCountPrefsKey, 0);
    engine::Debug::Log("now Ids (" + List2String(nowLevelIds) + " ) --> Old ids ( " + List2String(preLevelIds) +
                       " ) + current Limit : " + std::to_string(shown) +
                       " --> Limit In :" + std::to_string(showRatemeCountLimit));
    engine::Debug::Log("Is Diable : " + engine::text::ToString(IsRatemeDisabled()));
    // The clamp stops a negative interval from becoming a huge unsigned number in the cast.
    canShowDialgoNow_ = nowLevelIds.size() >= preLevelIds.size() + static_cast<size_t>(std::max(0, showRatemeLevelInterval)) &&
                        shown < showRatemeCountLimit && !IsRatemeDisabled();
}

void RatemeLevelHandler::UpdatePreLevel() {
    // Copies the stored text only; preLevelIds follows at the next CheckLevelTrigger.
    PlayerPrefs::SetString(preLevelPrefsKey, PlayerPrefs::GetString(nowLevelPrefsKey));
}

void RatemeLevelHandler::AddShowRateMe() {
    PlayerPrefs::SetInt(nowShowRatemeCountPrefsKey, PlayerPrefs::GetInt(nowShowRatemeCountPrefsKey, 0) + 1);
}

void RatemeLevelHandler::OnShowRateMe() {
    // The trigger is checked last so that it sees the new old list and count; with a positive
    // interval this turns canShowDialgoNow_ off.
    UpdatePreLevel();
    AddShowRateMe();
    CheckLevelTrigger();
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
    if (levelId.find(',') != std::string::npos) {
        engine::Debug::LogError("RatemeLevelHandler: a level id may not hold a comma: refused");
        return;
    }
    // Cleared even for a repeated level, since a scene change before this completion no longer
    // matters.
    sceneChangeFlagWhileDelay = false;
    // Replaying a level adds nothing, so only distinct ids count towards the interval, and the
    // cached trigger stays as it was.
    if (std::find(nowLevelIds.begin(), nowLevelIds.end(), levelId) != nowLevelIds.end()) {
        engine::Debug::Log(" Already have target ID : " + levelId);
        return;
    }
    nowLevelIds.push_back(levelId);
    // Must precede CheckLevelTrigger, which reloads nowLevelIds from the store and would lose the
    // new id.
    PlayerPrefs::SetString(nowLevelPrefsKey, List2String(nowLevelIds));
    CheckLevelTrigger();
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, Action callBack) {
    // Ids are stored comma-joined: one holding a comma would split into
    // ids never completed, so it is refused and the caller goes on at once.
    if (levelId.find(',') != std::string::npos) {
        // Called only for its logged refusal. The callback is run directly, without going through
        // the waiting slot.
        CompleteLevelWithoutDialog(levelId);
        if (callBack) callBack();
        return;
    }
    CompleteLevelWithoutDialog(levelId);
    // Stored before the prompt is considered, because the path without a prompt runs it
    // immediately. There is one slot, so a new callback replaces one still waiting.
    onCloseCallBack = std::move(callBack);
    if (onlyShowDiaglogAfterGameCompleteMenu)
        ShowRatemeDialogWithCheck(nullptr);
    else
        OnRatemeDialogClose();
}

// The argument is ignored; what runs on closing is the callback CompleteLevel stored.
void RatemeLevelHandler::ShowRatemeDialogWithCheck(Action) {
    engine::Debug::Log("ShowRateMeDialogWithCheck : " + engine::text::ToString(sceneChangeFlagWhileDelay) +
                       " canShowDialgoNow : " + engine::text::ToString(canShowDialgoNow_) + " --> " +
                       engine::text::ToString(engine::Time::realtimeSinceStartup()));
    if (!sceneChangeFlagWhileDelay && canShowDialgoNow_)
        ShowRatemeDialog();
    else
        OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialog() {
    // Counted before the box opens, so a showing uses up the limit whatever the player answers,
    // and even if no box is available.
    OnShowRateMe();
    // No box can be shown (logged by the box): a caller waiting for the
    // prompt to close would otherwise wait for good.
    if (!MessageBox::Instance()) {
        OnRatemeDialogClose();
        return;
    }
    const engine::Ref<RatemeLevelHandler> self(this);
    // The callback runs before the box closes. Handler and box are both looked up when the button
    // is pressed, as either may be gone by then.
    auto close = [self] {
        if (RatemeLevelHandler* h = self.Get()) h->OnRatemeDialogClose();
        if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
    };
    // With two levels, Yes only hands over to the rate panel, while No runs the waiting callback.
    // With one level, Yes goes directly to the store page.
    if (hasTwoLevel) {
        const std::string product = engine::Application::productName();
        MessageBox::ShowYesNoDialog(
            "Are you enjoying " + product + " ?", "Yes", [product] { MessageBox::ShowRatepanel(product); }, "No",
            close);
    } else {
        auto rate = [self] {
            if (RatemeLevelHandler* h = self.Get()) h->OnRatemeDialogClose();
            if (SDKManager* hub = SDKManager::Instance()) hub->ShowGameRatePage();
            if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
        };
        MessageBox::ShowYesNoDialog("Would you like to rate us?", "Yes", rate, "No", close);
    }
}

void RatemeLevelHandler::OnRatemeDialogClose() {
    engine::Debug::Log("OnRatemeDialogClose : " + engine::text::ToString(engine::Time::realtimeSinceStartup()));
    if (!onCloseCallBack) return;
    // The slot is emptied before the call, so a callback that calls CompleteLevel can store a new
    // one without it being wiped afterwards. A second close finds the slot empty and does nothing.
    Action callback = std::move(onCloseCallBack);
    onCloseCallBack = nullptr;
    callback();
}

void RatemeLevelHandler::ResetPlayerPrefs() {
    // The never flag is not among the deleted keys, so a disabled prompt stays disabled.
    PlayerPrefs::DeleteKey(nowShowRatemeCountPrefsKey);
    PlayerPrefs::DeleteKey(preLevelPrefsKey);
    PlayerPrefs::DeleteKey(nowLevelPrefsKey);
}

// Reads the store, not the member list, so it works without a live handler.
int RatemeLevelHandler::PlayedLevelCount() {
    std::vector<std::string> ids;
    String2List(ids, PlayerPrefs::GetString(nowLevelPrefsKey));
    return static_cast<int>(ids.size());
}

std::string RatemeLevelHandler::List2String(const std::vector<std::string>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += list[i];
    }
    return out;
}

std::vector<std::string> RatemeLevelHandler::String2Array(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        // Empty parts are kept: "a,,b" gives three entries, and an empty text gives one empty
        // entry.
        size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

void RatemeLevelHandler::String2List(std::vector<std::string>& list, const std::string& text) {
    list = String2Array(text);
    // An unset preference splits into one empty entry; dropping it makes the list empty, where
    // CheckLevelTrigger would otherwise count one level too many.
    if (!list.empty() && list.front().empty()) list.erase(list.begin());
}
