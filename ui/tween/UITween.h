#pragma once
// The named show/hide tween of the game's screens: animates one property of
// its own object between a show start, a show target and a hide value, and is
// addressed by `tweenName`, so one call moves every part of a panel that
// carries the name. Each call by name searches the live components afresh;
// it shares nothing with the widget stack's tween of the same class name.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

class UITween : public engine::MonoBehaviour {
public:
    enum class UITweenType {
        uiPosition = 0,
        uiScale = 1,
        uiRotate = 2,
        uiRectTransfrom = 3,
        uiColor = 4,
    };

    UITweenType tweenType = UITweenType::uiPosition;
    std::string tweenName;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelayTime = 0.0f;
    float hideDelayTime = 0.0f;
    tween::Ease showEase = tween::Ease::Linear;
    bool useShowAnmation = false;
    bool useHideAnmation = false;
    engine::AnimationCurve showAnimationCurve;
    engine::AnimationCurve hideAnimationgCurve;
    tween::Ease hideEase = tween::Ease::Linear;
    // True: tweens and delayed calls run on unscaled time.
    bool ignoreTimeScale = true;
    int showLoopTime = 1;
    tween::LoopType showLoopType = tween::LoopType::Restart;
    int hideLoopTime = 1;
    tween::LoopType hideLoopType = tween::LoopType::Restart;
    bool autoPlay = false;
    bool autoPlayThisID = false;
    bool isTweening = false;
    bool isRelated = false;
    bool isTransfromPosition = false;
    bool isSprite = false;
    bool isShow = false;
    bool isHide = false;
    bool useTweenOverCall = false;
    std::string ShowOverNextIDToPlayer;
    std::string HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0.0f;
    float HideOverNextIDToPlayerDelay = 0.0f;
    bool showOverIsUseShow = true;
    bool HideOverIsUseShow = true;
    engine::Vector3 showStartPosition, showTargetPosition, hidePosition;
    engine::Vector3 showStartAngle, showTargetAngle, hideAngle;
    engine::Vector3 showStartScale, showTargetScale, hideScale;
    engine::Vector2 showStartSize, showTargetSize, hideSize;
    engine::Color showStartColor{0, 0, 0, 0}, showTargetColor{0, 0, 0, 0}, hideColor{0, 0, 0, 0};
    // Editor reference; nothing reads it.
    engine::Ref<UITween> saveInPlay;

    void Show();
    void Hide();
    // Jumps without messages or follow-ups; pending delayed calls of an
    // earlier play still run.
    void SetShow();
    void SetTarget();
    void SetHide();
    void ShowUIByName();
    void HideUIByName();
    void ShowAllThisName();
    void HideAllThisName();
    engine::RectTransform* GetRectTrandform();
    engine::Graphic* GetImage();
    // Looked up on every call, so a renderer added later is found.
    engine::SpriteRenderer* GetSpriteRender();

    using Array = std::span<engine::Ref<UITween> const>;
    // The one-argument forms search the live components (enabled, on active
    // objects) of the loaded scenes; the array forms act on the entries
    // named `tweenId`, or on all with `ignoreName`.
    static void ShowTween(std::string_view tweenId);
    static void ShowTween(std::string_view tweenId, Array list, bool ignoreName);
    static void HideTween(std::string_view tweenId);
    static void HideTween(std::string_view tweenId, Array list, bool ignoreName);
    static void SetTweenShow(std::string_view tweenId);
    static void SetTweenShow(std::string_view tweenId, Array list, bool ignoreName);
    static void SetTweenTarget(std::string_view tweenId);
    static void SetTweenTarget(std::string_view tweenId, Array list, bool ignoreName);
    static void SetTweenHide(std::string_view tweenId);
    static void SetTweenHide(std::string_view tweenId, Array list, bool ignoreName);
    static bool GetIsTweening(std::string_view tweenId);
    static bool GetIsTweening(std::string_view tweenId, Array list, bool ignoreName);

    void Awake() override;
    void Start() override;

private:
    enum class Direction { Show, Hide };
    void Play(Direction direction);
    void TweenOver();
    void ShowOverPlayNextTween();
    void HideOverPlayNextTween();
    bool HasKindPart();
    void WriteSlot(int which);
    void KillKindTweens();
    tween::Tween MakeTween(int which, float duration);
    static std::vector<engine::Ref<UITween>> LiveComponents();

    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::Graphic> image_;
    // The running show and hide tweens of this component, so each direction
    // can stop the other.
    tween::Tween showTween_;
    tween::Tween hideTween_;
};
