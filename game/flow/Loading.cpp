/*
 * Carries a scene name across the small loading scene in the static loadName, then loads that
 * scene in one of two ways. In async mode a delayed coroutine starts the load and Update copies
 * its progress. In timed mode Update counts keepTime down and then asks for a fade.
 */
#include "game/flow/Loading.h"

#include "engine/log/Debug.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/flow/ChangeScene.h"
#include "ui/time/TimeManager.h"
#include "ui/tween/FadeEffect.h"

void Loading::LoadScene(const std::string& sceneName, const std::string& loadingScene) {
    loadName = sceneName;
    ChangeScene::StartChange(loadingScene, 2.0f);
}

void Loading::Start() {
    TimeManager::SetScale(1.0f);
    // Keeps the full length, because Update uses up keepTime itself.
    totleTime = keepTime;
    if (isAsync) Invoke("StartLoadScene", 1.0f);
}

void Loading::StartLoadScene() {
    isStart_ = true;
    StartCoroutine(LoadRoutine());
}

engine::Routine Loading::LoadRoutine() {
    // A local copy, so falling back to another scene leaves the stored request as it was.
    std::string target = loadName;
    engine::SceneLoader* loader = engine::SceneLoader::Current();
    if (!loader || loader->buildList().IndexOf(target) < 0) {
        engine::Debug::LogError("Loading: the scene \"" + target + "\" is not in the build; loading \"" +
                                kFallbackScene + "\" instead");
        target = kFallbackScene;
    }
    async = engine::SceneManager::LoadSceneAsync(target);
    co_await async;
}

void Loading::Update() {
    if (isAsync) {
        if (isStart_ && async) {
            value = async->progress();
            progress_ = static_cast<int>(value * 100.0f);
        }
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (keepTime > 0.0f) {
        // With a total of 4 s, 3 s left and a frame of 0.1 s, the bar shows 1 - 2.9 / 4 = 0.275.
        value = totleTime > 0.0f ? 1.0f - (keepTime - dt) / totleTime : 1.0f;
        keepTime -= dt;
        return;
    }
    // Asked every frame until the fade overlay takes the change.
    if (!fadeAsked_) {
        FadeEffect::DoChangeScene(loadName, 0.5f, 0.2f);
        fadeAsked_ = FadeEffect::Busy();
    }
}
