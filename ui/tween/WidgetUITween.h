#pragma once
// The show/hide tween of the widget stack: one property of its object (a
// position, scale, rotation, size, colour, canvas-group alpha, image fill or
// gradient position) played between a show start, a show target and a hide
// value, found by name through a registry of enabled components. It switches
// a root object on for every play, raises start and over events, and runs a
// one-shot completion callback that widgets use to deactivate or destroy
// themselves. It shares its settings, poses and tween building (UITweenPose)
// with the global named tween, and nothing else.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tween/Ease.h"
#include "tween/Tween.h"
#include "ui/tween/UITweenPose.h"

struct UiStatics;

namespace Velgora::Widget {

class UITween : public engine::MonoBehaviour, public UITweenPose {
public:
    enum class UITweenType {
        uiPosition = 0,
        uiScale = 1,
        uiRotate = 2,
        uiRectTransfrom = 3,
        uiColor = 4,
        CanvasGroupAlpha = 5,
        FillAmount = 6,
        uiColorGradient = 7,
    };
    using TweenEvent = engine::Event<>;

    UITweenType tweenType = UITweenType::uiPosition;
    bool isHideFromTarget = true;
    float startAlpha = 0.0f, showTargetAlpha = 0.0f, hideAlpha = 0.0f;
    float startFillAmont = 0.0f, showTargetFillAmont = 0.0f, hideFillAmont = 0.0f;
    engine::Gradient colorGradient;
    // Position 0..1 in colorGradient; the animated value of uiColorGradient.
    float currentGradient = 0.0f;
    float showStartColorGradient = 0.0f, showTargetColorGradient = 0.0f, hideColorGradient = 0.0f;
    bool hideActive = false;
    bool showActive = true;
    engine::Ref<engine::GameObject> rootTarget;
    engine::Ref<UITween> m_handler;
    TweenEvent TweenStartEvent;
    TweenEvent TweenOverEvent;

    UITween();

    void Show();
    void Hide();
    void SetShow();
    void SetTarget();
    void SetHide();
    // The completion of the current play (the tween library runs it when the
    // play's tween ends).
    void TweenOver();
    void UpdateCurrentGradientColorValue();

    // The one-shot completion callback belongs to the play in progress: it
    // runs once when that play completes and is dropped when the play is
    // killed or superseded by another Show or Hide, so it never fires for an
    // unrelated completion. A later assignment replaces it. Assigned while no
    // play is in progress (the last one completed, or had nothing to
    // animate), it runs at once. It is cleared before it runs, so one
    // assigned from inside it is kept.
    void SetOverCallBack(std::function<void()> callback);
    bool HasOverCallBack() const { return static_cast<bool>(overCallBack_); }
    // A play whose completion is still to come.
    bool IsPlayPending() const { return playPending_; }

    engine::RectTransform* GetRectTrandform();
    engine::Graphic* GetImage();
    engine::Image* GetUIImage();
    engine::CanvasGroup* GetCanvasGroup();
    engine::SpriteRenderer* GetSpriteRender();
    void CheckAndAddCanvasGroup();
    engine::Color uIComponentColor() const;
    void SetUIComponentColor(const engine::Color& color);

    // --- lookups by name over the registry of enabled components ---
    // A null or empty name does nothing. Without ingorePreState, components
    // already shown (hidden) are skipped.
    static void ShowTween(std::string_view tweenId, bool ingorePreState);
    static void HideTween(std::string_view tweenId, bool ingorePreState);
    static void SetTweenShow(std::string_view tweenId);
    static void SetTweenTarget(std::string_view tweenId);
    static void SetTweenHide(std::string_view tweenId);
    static bool GetIsTweening(std::string_view tweenId);

    // --- one component; a missing one is logged ---
    static void ShowTween(UITween* item, bool ingorePreState);
    static void HideTween(UITween* item, bool ingorePreState);
    static void SetTweenShow(UITween* item);
    static void SetTweenTarget(UITween* item);
    static void SetTweenHide(UITween* item);

    // --- lists and arrays of components; missing entries are skipped ---
    using TweenList = std::vector<engine::Ref<UITween>>;
    using TweenArray = std::span<const engine::Ref<UITween>>;
    static void ShowTween(const TweenList& list, bool ingorePreState);
    static void ShowTween(bool ingorePreState, TweenArray array);
    static void HideTween(const TweenList& list, bool ingorePreState);
    static void HideTween(bool ingorePreState, TweenArray array);
    static void SetTweenShow(const TweenList& list);
    static void SetTweenShow(TweenArray array);
    static void SetTweenTarget(const TweenList& list);
    static void SetTweenTarget(TweenArray array);
    static void SetTweenHide(const TweenList& list);
    static void SetTweenHide(TweenArray array);

    // --- lists and arrays of names ---
    using NameList = std::vector<std::string>;
    using NameArray = std::span<const std::string>;
    static void ShowTween(const NameList& list, bool ingorePreState);
    static void ShowTween(bool ingorePreState, NameArray array);
    static void HideTween(const NameList& list, bool ingorePreState);
    static void HideTween(bool ingorePreState, NameArray array);
    static void SetTweenShow(const NameList& list);
    static void SetTweenShow(NameArray array);
    static void SetTweenTarget(const NameList& list);
    static void SetTweenTarget(NameArray array);
    static void SetTweenHide(const NameList& list);
    static void SetTweenHide(NameArray array);

    static void ToggleToState(std::string_view tweenName, bool showFlag, bool ingorePreState,
                              bool withoutTween);
    static void ToggleToState(const TweenList& list, bool showFlag, bool ingorePreState,
                              bool withoutTween);
    static void ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween,
                              TweenArray array);

    // --- capture of the live value into the configured fields ---
    void UpdateShowStartValue();
    void UpdateTargetValue();
    void UpdateHideValue();
    static void UpdateShowStartValue(const TweenList& list);
    static void UpdateTargetValue(const TweenList& list);
    static void UpdateHideValue(const TweenList& list);
    static void UpdateCurrentGradientColorValue(const TweenList& list);
    // Copies `prefab`'s configuration onto `target`; see the source for what
    // is left out. The events are shared with `prefab` from then on (a
    // listener added to either hears both), and so is its one-shot
    // callback: it runs when `target`'s play in progress completes, or its
    // next play when none is in progress.
    static void PaterConfigureFromPrefabTween(UITween* target, const UITween* prefab);

    // --- instance forms of the lookups by this component's name ---
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName();
    void HideUIByName();
    void SetUIShowByName();
    void SetUITargetByName();
    void SetUIHideByName();
    UITween* GetTweenHandler() const { return m_handler.Get(); }
    // Plays the hide and runs `callBack` once that hide completes.
    void PerformOnHideTweens(std::function<void()> callBack);

    // --- live values of the object ---
    engine::Vector3 GetPositionValue();
    void SetPositionValue(const engine::Vector3& value);
    engine::Vector2 GetUiRectSizeValue();
    void SetUiRectSizeValue(const engine::Vector2& value);
    engine::Vector3 GetRotationValue() const;
    void SetRotationValue(const engine::Vector3& value);
    engine::Vector3 GetScaleValue() const;
    void SetScaleValue(const engine::Vector3& value);
    engine::Color GetColorValue();
    void SetColorValue(const engine::Color& value);
    float AlphaValue();
    void SetAlphaValue(float value);
    float FillAmountValue();
    void SetFillAmountValue(float value);
    void SetGradientValue(float value);

    // Enabled components, each once, in the order they were enabled.
    static const TweenList& totalTweenList() { return registry_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class Direction { Show, Hide };
    void Play(Direction direction);
    // Writes `value` of the kind (skipped when the object lacks the part);
    // false when there is nothing to write to.
    bool WriteKindValue(int which);
    // Kills the running tweens of the kind's target without completing them.
    void KillKindTweens();
    bool HasKindPart();
    tween::Tween MakeKindTween(int which, float duration);
    void InstantSet(int which);
    void ApplyRootState();
    void CompleteFromTween(unsigned serial);
    void DropPlay();
    void RunFollowUp(const std::string& name, float delay, bool useShow);

    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::Graphic> image_;
    engine::Ref<engine::Image> uiImage_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    tween::Tween waitForDestroyTweener_;
    // The running show and hide tweens, so each direction can stop the other.
    tween::Tween showTween_;
    tween::Tween hideTween_;
    std::function<void()> overCallBack_;
    // Set when a configuration copy brought a callback while no play was in
    // progress: it then belongs to the next play.
    bool overCallBackAwaitsPlay_ = false;
    unsigned playSerial_ = 0;
    bool playPending_ = false;

    // Reset with every new world (ui/UiStatics.cpp).
    friend struct ::UiStatics;
    static TweenList registry_;
};

}  // namespace Velgora::Widget
