#pragma once
// The first scene of the game: it wakes the SDK hub and the more-games
// list, plays the logos while the next scene loads in the background with
// its activation held, and releases that scene once the logos are over
// (after the more-games page or a splash interstitial when those apply).
// It marks the first launch in the preference store; on the first launch
// it may enter a scene of its own (how to play) instead of the title.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/ui/Image.h"

class SplashScreen : public engine::MonoBehaviour {
public:
    struct SplashImage {
        engine::Ref<engine::Sprite> splashSprite;
        engine::Color initColor{0, 0, 0, 0};
        engine::Color showColor{1, 1, 1, 1};
        float showDuration = 0.5f;
        float keepDuration = 0.5f;
        // 0 or less: never faded out.
        float hideDuration = 0.5f;
        engine::Color hideColor{0, 0, 0, 0};
        bool useScale = false;
    };

    // Where the game goes when the scene the splash should enter is missing.
    static constexpr const char* kFallbackScene = "Cover";

    std::string menuAnalyticsName = "splashscreen";
    bool showPromotMoreGameList = true;
    bool showSplashLoadingAd = false;
    float additionPreloadSceneDelay = 1.0f;
    std::string preloadScene;
    std::string firstStartUpScene;
    std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
    engine::Ref<engine::Image> splashImage;
    std::vector<SplashImage> splashAnims;
    bool hasFinishLogo = false;

    bool hasStartUpBefore() const;
    void SetHasStartUpBefore(bool value);

    void Load_Scene();
    // Marks the logos as finished.
    void ChangeScene() { hasFinishLogo = true; }
    void CheckShowAd(bool ignoreMoreGameList);

    // The load of the next scene; none before "Load_Scene".
    const std::shared_ptr<engine::SceneLoadOperation>& async() const { return async_; }

    void Start() override;

private:
    engine::Routine LoadRoutine();
    void PlayLogos();
    void Release();
    // The scene to enter, or the fallback when the build does not know it.
    std::string Checked(const std::string& scene) const;

    std::shared_ptr<engine::SceneLoadOperation> async_;
};
