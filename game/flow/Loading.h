#pragma once
// The loader of the small "Loading" scene: it sets the game clock going,
// then after a second loads the real target in the background (or, in
// timed mode, fills its bar over a set time and fades over), while its
// progress is shown by LoadingAnimate. A target the build does not know is
// logged and replaced by the title scene, so the player is never left here.

#include <memory>
#include <string>

#include "engine/routine/MonoBehaviour.h"
#include "engine/scene/SceneLoadOperation.h"

class Loading : public engine::MonoBehaviour {
public:
    static constexpr const char* kFallbackScene = "Cover";

    // Stores the target first, then asks the fade overlay for the loading
    // scene, so the last request wins even when the overlay drops it.
    static void LoadScene(const std::string& sceneName, const std::string& loadingScene);

    static inline std::string loadName;
    float value = 0.0f;
    float keepTime = 0.0f;
    bool isAsync = true;

    int progress() const { return progress_; }
    bool isStart() const { return isStart_; }

    static void ResetStatics() { loadName.clear(); }

    void StartLoadScene();

    void Start() override;
    void Update() override;

private:
    engine::Routine LoadRoutine();

    std::shared_ptr<engine::SceneLoadOperation> async;
    int progress_ = 0;
    float totleTime = 0.0f;
    bool isStart_ = false;
    bool fadeAsked_ = false;
};
