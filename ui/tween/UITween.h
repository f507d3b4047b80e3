#pragma once
// The named show/hide tween of the game's screens: animates one property of
// its own object between a show start, a show target and a hide value, and is
// addressed by `tweenName`, so one call moves every part of a panel that
// carries the name. Each call by name searches the live components afresh;
// it shares its settings, poses and tween building (UITweenPose) with the
// widget stack's tween of the same class name, and nothing else.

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
#include "ui/tween/UITweenPose.h"

class UITween : public engine::MonoBehaviour, public UITweenPose {
public:
    enum class UITweenType {
        uiPosition = 0,
        uiScale = 1,
        uiRotate = 2,
        uiRectTransfrom = 3,
        uiColor = 4,
    };

    UITweenType tweenType = UITweenType::uiPosition;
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
