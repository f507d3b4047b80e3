#pragma once
// The full-screen fade overlay: fades to black, does one thing at the dark
// point (a call by name, or a scene load), holds, and fades back, then
// removes itself. It is made from the template "FadeCanvas"; at most one
// exists, and requests made while it does are dropped. Fades run on
// unscaled time, and an overlay whose fade was killed from outside (a
// tween clear) picks its fade up again instead of staying dark.

#include <string>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "tween/Tween.h"

namespace engine {
class TypeRegistry;
}

class FadeEffect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> fader;
    engine::Ref<engine::GameObject> mobj;
    std::string mfun;
    // Seconds of each fade, and of the hold at full black.
    float ftime = 0.0f;
    float keeptime = 0.0f;
    std::string SceneName;

    // The overlay in progress; an overlay whose object is gone counts as none.
    static engine::Ref<FadeEffect> single;
    // The scene that was active when the last overlay scene change began;
    // written only by DoChangeScene and BackLastScene.
    static std::string LastSceneName;

    static void DoFade(float ftime, engine::GameObject* messobj, const std::string& messfun,
                       float keeptime);
    static void DoChangeScene(const std::string& sceneName, float ftime, float keeptime);
    // To LastSceneName; with no scene change recorded yet, a logged warning
    // and nothing else.
    static void BackLastScene(float ftime, float keeptime);
    // True while an overlay exists (requests are dropped then).
    static bool Busy();

    void StartFade();
    void StartFadeChangeScene();

    void Update() override;

private:
    enum class Phase { Idle, FadingIn, FadingOut, Done };

    // A new overlay, or null when one exists or the template is missing.
    static FadeEffect* Make(bool keepAcrossLoads);
    static void ChangeSceneFrom(const std::string& sceneName, float ftime, float keeptime,
                                const std::string& lastSceneName);

    void FadeIn();
    void FadeOver();
    void Change1();
    // Fade back from the current alpha, after `delay` seconds.
    void FadeBack(float delay);
    void FadeOver2();
    float Alpha() const;

    Phase phase_ = Phase::Idle;
    bool changeScene_ = false;
    tween::Tween tween_;
};

void RegisterFadeEffectType(engine::TypeRegistry& registry);
