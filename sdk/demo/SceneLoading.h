#pragma once
// The scene panel of test and development scenes: drop-downs that load the
// chosen scene, reload and quit buttons, and an optional progress display
// (a fill image and a percent text) shown while a scene loads in the
// background, the new scene being let in no earlier than a second after
// the request. Its static GetCurrentSceneName is also how the SDK layer
// asks for the active scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/demo/SceneLoadingList.h"
#include "ui/controls/DropDownItem.h"

class SceneLoading : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> loadingProcessInfoRoot;
    engine::Ref<engine::Text> loadingPercentText;
    engine::Ref<engine::Image> loadingSprite;
    engine::Ref<SceneLoadingList> sceneListPrefa;
    std::vector<engine::Ref<DropDownItem>> changeButton;

    // Scenes load in the background while a progress root is set.
    bool asyncFlag() const { return static_cast<bool>(loadingProcessInfoRoot); }

    // The active scene's name.
    static std::string GetCurrentSceneName();

    void LoadScene(DropDownItem* evt);
    // "" loads build index 0.
    void LoadScene(const std::string& sceneName);
    void ApplicationLoadLevel(const std::string& name, bool isAsync);
    void ApplicationLoadLevel(int index, bool isAsync);
    void Reload() { ApplicationLoadLevel(GetCurrentSceneName(), asyncFlag()); }
    void QuitGame();
    static void LoadLevel(int index);
    static void LoadLevel(const std::string& name);
    static std::shared_ptr<engine::SceneLoadOperation> LoadLevelAsync(int index);
    static std::shared_ptr<engine::SceneLoadOperation> LoadLevelAsync(const std::string& name);
    static void SetFillAmount(engine::Image* image, float value);
    static void FillInfo(engine::Text* text, const std::string& info);
    static void SetActive(engine::GameObject* item, bool flag);
    template <class T>
    static void SetActive(T* item, bool flag) {
        if (item) SetActive(item->gameObject(), flag);
    }

    const std::shared_ptr<engine::SceneLoadOperation>& loadingAsync() const {
        return loadingAsync_;
    }

    void Start() override;
    void Update() override;

private:
    // Holds the activation back and lets it in a second later.
    void HoldActivation();
    std::shared_ptr<engine::SceneLoadOperation> loadingAsync_;
};
