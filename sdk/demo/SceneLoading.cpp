/*
 * Loads scenes either directly or in the background and shows the progress of the latter. A
 * drop-down choice passes through LoadScene to ApplicationLoadLevel, which in background mode
 * stores the operation in loadingAsync_ and holds its activation back. Update polls that operation
 * every frame to drive the bar and the percent text, and hides the display once it is done or
 * absent. Setting loadingProcessInfoRoot is what selects background loading for the drop-downs.
 */
#include "sdk/demo/SceneLoading.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "tween/Tweening.h"

std::string SceneLoading::GetCurrentSceneName() {
    return std::string(engine::SceneManager::GetActiveScene().name());
}

void SceneLoading::Start() {
    // Without a scene list the drop-downs are neither filled nor subscribed, but the bar is still
    // emptied below.
    if (SceneLoadingList* list = sceneListPrefa.Get()) {
        engine::Ref<SceneLoading> self(this);
        const std::string current = GetCurrentSceneName();
        for (const auto& ref : changeButton) {
            DropDownItem* drop = ref.Get();
            if (!drop) continue;
            // Filled before the listener is added, so showing the current scene's name cannot
            // itself trigger a load.
            drop->Init(list->sceneList, current);
            drop->ValueChangeEvent.AddListener([self](DropDownItem* item) {
                if (SceneLoading* me = self.Get()) me->LoadScene(item);
            });
        }
    }
    SetFillAmount(loadingSprite.Get(), 0.0f);
}

void SceneLoading::Update() {
    if (!loadingProcessInfoRoot) return;
    if (loadingAsync_ && !loadingAsync_->isDone()) {
        const float progress = loadingAsync_->progress();
        SetFillAmount(loadingSprite.Get(), progress);
        // Progress is a fraction, so 0.5 is shown as "50.00%".
        FillInfo(loadingPercentText.Get(), engine::text::ToString(progress * 100.0f, "f2") + "%");
        SetActive(loadingProcessInfoRoot.Get(), true);
    } else {
        SetFillAmount(loadingSprite.Get(), 0.0f);
        FillInfo(loadingPercentText.Get(), "");
        SetActive(loadingProcessInfoRoot.Get(), false);
    }
}

void SceneLoading::LoadScene(DropDownItem* evt) {
    if (evt) LoadScene(evt->Value());
}

void SceneLoading::LoadScene(const std::string& sceneName) {
    if (sceneName.empty())
        ApplicationLoadLevel(0, asyncFlag());
    else
        ApplicationLoadLevel(sceneName, asyncFlag());
}

void SceneLoading::HoldActivation() {
    if (!loadingAsync_) return;
    loadingAsync_->allowSceneActivation = false;
    // Held weakly so that the pending call does not prolong an operation that a later load has
    // replaced; if it is gone by then, the call does nothing.
    std::weak_ptr<engine::SceneLoadOperation> op = loadingAsync_;
    tween::DelayedCall(
        1.0f,
        [op] {
            if (auto o = op.lock()) o->allowSceneActivation = true;
        },
        true);
}

void SceneLoading::ApplicationLoadLevel(const std::string& name, bool isAsync) {
    // A trace of the request, written at error level; it does not mean that the load failed.
    engine::Debug::LogError("ApplicationLoadLevel -> name:" + name +
                            " -> isAsync:" + engine::text::ToString(isAsync) + "-> Time " +
                            engine::text::ToString(engine::Time::realtimeSinceStartup()));
    if (isAsync) {
        loadingAsync_ = LoadLevelAsync(name);
        // Must follow the assignment, since it works on the operation in loadingAsync_.
        HoldActivation();
    } else {
        loadingAsync_.reset();
        LoadLevel(name);
    }
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
    engine::Debug::LogError("ApplicationLoadLevel -> index" + std::to_string(index) +
                            " -> isAsync" + engine::text::ToString(isAsync) + " Time " +
                            engine::text::ToString(engine::Time::realtimeSinceStartup()));
    if (isAsync) {
        loadingAsync_ = LoadLevelAsync(index);
        HoldActivation();
    } else {
        // Dropping an earlier operation makes Update treat the panel as idle, so a direct load
        // shows no stale progress.
        loadingAsync_.reset();
        LoadLevel(index);
    }
}

void SceneLoading::QuitGame() {
    engine::Application::Quit();
}

void SceneLoading::LoadLevel(int index) {
    engine::SceneManager::LoadScene(index);
}
void SceneLoading::LoadLevel(const std::string& name) {
    engine::SceneManager::LoadScene(name);
}

std::shared_ptr<engine::SceneLoadOperation> SceneLoading::LoadLevelAsync(int index) {
    return engine::SceneManager::LoadSceneAsync(index);
}

std::shared_ptr<engine::SceneLoadOperation> SceneLoading::LoadLevelAsync(const std::string& name) {
    return engine::SceneManager::LoadSceneAsync(name);
}

// A null image is skipped, which lets a panel leave out the bar; FillInfo does the same for the
// text.
void SceneLoading::SetFillAmount(engine::Image* image, float value) {
    if (image) image->SetFillAmount(value);
}

void SceneLoading::FillInfo(engine::Text* text, const std::string& info) {
    if (text) text->SetText(info);
}

void SceneLoading::SetActive(engine::GameObject* item, bool flag) {
    // Update calls this every frame, so the state is compared first and the object is switched
    // only on a real change.
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}
