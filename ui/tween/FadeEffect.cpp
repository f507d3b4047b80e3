/*
 * Runs the fade overlay as a chain of steps, each started by the end of the one before. A static
 * request gets an overlay from Make, fills in its fields and starts FadeIn; at full black
 * changeScene_ picks FadeOver (the message) or Change1 (the scene load), and both go on to
 * FadeBack and then FadeOver2, which destroys the object. phase_ and tween_ record the current
 * step so that Update can restart a fade that was cut off. The static reference single is what
 * limits the game to one overlay.
 */
#include "ui/tween/FadeEffect.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/SafeCall.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "tween/UiShortcuts.h"
#include "ui/dialogs/DialogNames.h"

using engine::GameObject;
using engine::Ref;


// Because a finishing overlay no longer counts, a new fade can be requested in the same frame in
// which the old one ends.
bool FadeEffect::Busy() {
    FadeEffect* fade = single.Get();
    // Once its end step has asked for its destroy the overlay is over, even
    // though the object lives to the end of the frame.
    return fade && !fade->gameObject()->IsDestroyRequested();
}

FadeEffect* FadeEffect::Make(bool keepAcrossLoads) {
    if (Busy()) return nullptr;
    Ref<GameObject> prefab = engine::Resources::Load<GameObject>(DialogNames::kFadeTemplate);
    if (!prefab) {
        engine::Debug::LogError("FadeEffect: the template \"FadeCanvas\" is missing; no fade");
        return nullptr;
    }
    GameObject* copy = engine::Object::Instantiate(prefab.Get());
    FadeEffect* fade = copy ? copy->GetComponent<FadeEffect>() : nullptr;
    if (!fade) {
        engine::Debug::LogError(
            "FadeEffect: the template \"FadeCanvas\" has no FadeEffect; no fade");
        // Without this the unusable copy would stay in the scene, with no component to remove it.
        if (copy) engine::Object::Destroy(copy);
        return nullptr;
    }
    // Not a failure: FadeIn and FadeBack skip ahead when there is no image, so the message or
    // scene load still happens.
    if (!fade->fader) {
        engine::Debug::LogError(
            "FadeEffect: the template \"FadeCanvas\" has no fader; the fade passes at once");
    }
    // A scene change must outlive the load it triggers, or there would be no overlay left to fade
    // back.
    if (keepAcrossLoads) engine::Object::DontDestroyOnLoad(copy);
    // Set last, so a failed attempt leaves no half-made overlay blocking later requests.
    single = Ref<FadeEffect>(fade);
    return fade;
}

void FadeEffect::DoFade(float ftime, GameObject* messobj, const std::string& messfun,
                        float keeptime) {
    FadeEffect* fade = Make(false);
    if (!fade) return;
    fade->ftime = ftime;
    fade->keeptime = keeptime;
    // A null target is allowed; FadeOver then sends nothing and still fades back.
    fade->mobj = Ref<GameObject>(messobj);
    fade->mfun = messfun;
    fade->StartFade();
}

void FadeEffect::DoChangeScene(const std::string& sceneName, float ftime, float keeptime) {
    ChangeSceneFrom(sceneName, ftime, keeptime, engine::SceneManager::GetActiveScene().name());
}

// Going back is itself recorded: from scene B with A stored, it loads A and stores B, so a second
// call returns to B.
void FadeEffect::BackLastScene(float ftime, float keeptime) {
    if (Busy()) return;
    if (LastSceneName.empty()) {
        engine::Debug::LogWarning("FadeEffect: no scene change recorded to go back to");
        return;
    }
    // A copy, since ChangeSceneFrom takes the name by reference and also overwrites LastSceneName.
    const std::string target = LastSceneName;
    ChangeSceneFrom(target, ftime, keeptime, engine::SceneManager::GetActiveScene().name());
}

void FadeEffect::ChangeSceneFrom(const std::string& sceneName, float ftime, float keeptime,
                                 const std::string& lastSceneName) {
    FadeEffect* fade = Make(true);
    if (!fade) return;
    fade->ftime = ftime;
    fade->keeptime = keeptime;
    fade->SceneName = sceneName;
    // Written only once an overlay exists, so a dropped request leaves the recorded scene as it
    // was.
    LastSceneName = lastSceneName;
    fade->StartFadeChangeScene();
}

float FadeEffect::Alpha() const {
    const engine::Image* image = fader.Get();
    return image ? image->color().a : 0.0f;
}

void FadeEffect::StartFade() {
    changeScene_ = false;
    // Starting fully transparent gives FadeIn the whole ftime.
    if (engine::Image* image = fader.Get()) image->SetColor(engine::Color(0, 0, 0, 0));
    FadeIn();
}

void FadeEffect::StartFadeChangeScene() {
    changeScene_ = true;
    if (engine::Image* image = fader.Get()) image->SetColor(engine::Color(0, 0, 0, 0));
    FadeIn();
}

// Also called by Update to resume. With ftime 2 and alpha already at 0.25, the remaining fade
// takes 2 * 0.75 = 1.5 seconds.
void FadeEffect::FadeIn() {
    phase_ = Phase::FadingIn;
    engine::Image* image = fader.Get();
    if (!image) {
        changeScene_ ? Change1() : FadeOver();
        return;
    }
    // From the current alpha, so a resumed fade keeps its pace.
    const float duration = std::max(ftime, 0.0f) * std::clamp(1.0f - Alpha(), 0.0f, 1.0f);
    // The callback holds a Ref, not a bare pointer, so it does nothing if the overlay is gone by
    // then.
    const Ref<FadeEffect> self(this);
    tween_ = tween::Fade(image, 1.0f, duration)
                 .SetEase(tween::Ease::Linear)
                 .SetUpdate(true)
                 .OnComplete([self] {
                     if (FadeEffect* fade = self.Get())
                         fade->changeScene_ ? fade->Change1() : fade->FadeOver();
                 });
}

void FadeEffect::FadeOver() {
    if (GameObject* target = mobj.Get(); target && !target->IsDestroyRequested()) {
        // Copied so that the name stays intact if the receiver changes mfun during the call.
        const std::string method = mfun;
        engine::SafeCall([&] { target->SendMessage(method); });
    }
    FadeBack(keeptime);
}

void FadeEffect::Change1() {
    engine::SafeCall([&] { engine::SceneManager::LoadScene(SceneName); });
    FadeBack(keeptime);
}

// With ftime 2 and alpha 0.5 the fade takes 1 second after the delay; a negative delay counts as
// 0. Without an image the hold is skipped too.
void FadeEffect::FadeBack(float delay) {
    phase_ = Phase::FadingOut;
    engine::Image* image = fader.Get();
    if (!image) {
        FadeOver2();
        return;
    }
    const float duration = std::max(ftime, 0.0f) * std::clamp(Alpha(), 0.0f, 1.0f);
    const Ref<FadeEffect> self(this);
    tween_ = tween::Fade(image, 0.0f, duration)
                 .SetEase(tween::Ease::Linear)
                 .SetUpdate(true)
                 .SetDelay(std::max(delay, 0.0f))
                 .OnComplete([self] {
                     if (FadeEffect* fade = self.Get()) fade->FadeOver2();
                 });
}

void FadeEffect::FadeOver2() {
    // Done keeps Update from restarting the fade before the object is removed.
    phase_ = Phase::Done;
    engine::Object::Destroy(gameObject());
}

void FadeEffect::Update() {
    // A tween clear or kill from outside ends the fade without its
    // completion; pick it up from where the alpha stands, or the screen
    // would stay black and every later fade request would be dropped.
    if (tween_.IsActive()) return;
    if (phase_ == Phase::FadingIn) {
        FadeIn();
    } else if (phase_ == Phase::FadingOut) {
        // No delay on resuming: a hold that was cut off is not repeated, and the fade back starts
        // at once.
        FadeBack(0.0f);
    }
}

// Only per-overlay members are listed; single and LastSceneName are static and stay out of data.
void RegisterFadeEffectType(engine::TypeRegistry& registry) {
    registry.Register<FadeEffect, engine::MonoBehaviour>("FadeEffect")
        .Field("fader", &FadeEffect::fader)
        .Field("mobj", &FadeEffect::mobj)
        .Field("mfun", &FadeEffect::mfun)
        .Field("ftime", &FadeEffect::ftime)
        .Field("keeptime", &FadeEffect::keeptime)
        .Field("SceneName", &FadeEffect::SceneName)
        .Method("StartFade", &FadeEffect::StartFade)
        .Method("StartFadeChangeScene", &FadeEffect::StartFadeChangeScene);
}
