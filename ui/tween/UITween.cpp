/*
 * Animates one property of an object between three stored poses and chains tweens by name. Show
 * and Hide both go through Play, which stops the opposite tween, records the direction, schedules
 * a message and starts the tween; its completion reaches TweenOver, which may start a follow-up by
 * name. SetShow, SetTarget and SetHide skip all that, killing tweens and writing a pose at once.
 * The static functions collect live components, then filter them by tweenName. HasKindPart has to
 * pass before WriteSlot, KillKindTweens or MakeTween runs, as they use the component it looks for.
 */
#include "ui/tween/UITween.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "tween/RenderShortcuts.h"
#include "tween/TransformShortcuts.h"
#include "tween/Tweening.h"
#include "tween/UiShortcuts.h"
#include "ui/tween/TweenMessages.h"

void UITween::Awake() {
    isTweening = false;
    GetRectTrandform();
}

// autoPlay shows this component alone; autoPlayThisID shows every live component that has the same
// tweenName.
void UITween::Start() {
    if (autoPlay) Show();
    if (autoPlayThisID) ShowTween(tweenName);
}

// Null on an object whose transform is not a RectTransform. A failed cast is not remembered, so
// the next call tries again.
engine::RectTransform* UITween::GetRectTrandform() {
    if (!rectTransform_) rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
    return rectTransform_.Get();
}

engine::Graphic* UITween::GetImage() {
    if (!image_) image_ = GetComponent<engine::Graphic>();
    return image_.Get();
}

engine::SpriteRenderer* UITween::GetSpriteRender() {
    return GetComponent<engine::SpriteRenderer>();
}

// Tells whether the object has the component that tweenType animates. Position in local space,
// scale and rotation need just the transform, which is why they pass without a lookup.
bool UITween::HasKindPart() {
    switch (tweenType) {
        case UITweenType::uiPosition:
            return isTransfromPosition || GetRectTrandform();
        case UITweenType::uiScale:
        case UITweenType::uiRotate:
            return true;
        case UITweenType::uiRectTransfrom:
            return GetRectTrandform() != nullptr;
        case UITweenType::uiColor:
            return isSprite ? GetSpriteRender() != nullptr : GetImage() != nullptr;
    }
    // Reached when tweenType holds a number outside the enum; callers then leave the object alone.
    return false;
}

// Writes a stored pose directly, with no tween. Any value of which other than kStart and kTarget
// selects the hide pose.
void UITween::WriteSlot(int which) {
    auto pick = [which](const auto& s, const auto& t, const auto& h) {
        return which == kStart ? s : which == kTarget ? t : h;
    };
    switch (tweenType) {
        case UITweenType::uiPosition: {
            engine::Vector3 v = pick(showStartPosition, showTargetPosition, hidePosition);
            if (isTransfromPosition)
                transform()->SetLocalPosition(v);
            else
                GetRectTrandform()->SetAnchoredPosition3D(v);
            break;
        }
        case UITweenType::uiScale:
            transform()->SetLocalScale(pick(showStartScale, showTargetScale, hideScale));
            break;
        case UITweenType::uiRotate:
            transform()->SetLocalEulerAngles(pick(showStartAngle, showTargetAngle, hideAngle));
            break;
        case UITweenType::uiRectTransfrom:
            GetRectTrandform()->SetSizeDelta(pick(showStartSize, showTargetSize, hideSize));
            break;
        case UITweenType::uiColor: {
            const engine::Color c = pick(showStartColor, showTargetColor, hideColor);
            if (isSprite)
                GetSpriteRender()->color = c;
            else
                GetImage()->SetColor(c);
            break;
        }
    }
}

// Works by target, not through showTween_ and hideTween_, so it also stops tweens that other
// components run on the same transform. Colour has a target of its own: killing a colour tween
// leaves a move running, and the reverse.
void UITween::KillKindTweens() {
    // The object's placement holds its local pose and, on a UI object, its
    // rectangle, so one kill stops position, scale, rotation and size.
    engine::Object* target = transform();
    if (tweenType == UITweenType::uiColor)
        target = isSprite ? static_cast<engine::Object*>(GetSpriteRender())
                          : static_cast<engine::Object*>(GetImage());
    tween::Kill(engine::Ref<engine::Object>(target));
}

// Hands over all four parts, some possibly null; only the one for tweenType is used. The cast
// relies on both enums having equal numbers, which the assertion at the end of the file enforces.
tween::Tween UITween::MakeTween(int which, float duration) {
    return MakePoseTween(static_cast<Kind>(tweenType), which, duration,
                         {transform(), GetRectTrandform(), GetImage(), GetSpriteRender()});
}

void UITween::Show() {
    Play(Direction::Show);
}
void UITween::Hide() {
    Play(Direction::Hide);
}

// With showDelayTime 0.2, showTime 0.5 and one loop, the start pose is written now, the message
// goes out at 0.2 s, and the tween runs from 0.2 s to 0.7 s, when TweenOver is called. The message
// is a separate delayed call, so killing the tween does not cancel it.
void UITween::Play(Direction direction) {
    const bool show = direction == Direction::Show;
    // A show and a hide of one component must not run side by side: the one
    // that ends last would win, leaving a shown panel in its hidden pose.
    (show ? hideTween_ : showTween_).Kill(false);
    isShow = show;
    isHide = !show;
    const float delay = show ? showDelayTime : hideDelayTime;
    // The object may be destroyed during the delay, so the callbacks hold a reference and test it
    // instead of capturing this.
    engine::Ref<UITween> self(this);
    const char* message = show ? kShowMessage : kHideMessage;
    tween::DelayedCall(
        delay,
        [self, message] {
            if (self)
                self->gameObject()->SendMessage(message,
                                                engine::SendMessageOptions::DontRequireReceiver);
        },
        ignoreTimeScale);
    // Without the component the direction flags and the message still take effect, but no tween
    // exists, so TweenOver and its follow-up do not happen.
    if (!HasKindPart()) return;
    // A hide begins at the show target, not at the live value, so hiding halfway through a show
    // first jumps to the target. The pose is written before the delay, so the object waits in it.
    // A related play skips the jump and moves relative to where the object is.
    if (!isRelated) WriteSlot(show ? kStart : kTarget);
    tween::Tween t = MakeTween(show ? kTarget : kHide, show ? showTime : hideTime);
    t.SetDelay(delay)
        .SetLoops(show ? showLoopTime : hideLoopTime, show ? showLoopType : hideLoopType)
        .SetUpdate(ignoreTimeScale)
        .SetRelative(isRelated)
        .OnComplete([self] {
            if (self) self->TweenOver();
        });
    // A curve, when switched on, takes the place of the ease setting for that direction.
    if (show ? useShowAnmation : useHideAnmation)
        t.SetEase(show ? showAnimationCurve : hideAnimationgCurve);
    else
        t.SetEase(show ? showEase : hideEase);
    (show ? showTween_ : hideTween_) = t;
    // Already true during the start delay, so GetIsTweening reports a play that has not moved yet.
    isTweening = true;
}

// Runs when a tween completes. isShow and isHide pick the follow-up, and Play keeps them opposite,
// so one finish starts at most one; an empty name starts none.
void UITween::TweenOver() {
    isTweening = false;
    if (!useTweenOverCall) return;
    if (isShow && !ShowOverNextIDToPlayer.empty()) {
        // A zero delay starts the follow-up inside the completion callback instead of through
        // another delayed call.
        if (ShowOverNextIDToPlayerDelay == 0.0f) {
            ShowOverPlayNextTween();
        } else {
            engine::Ref<UITween> self(this);
            tween::DelayedCall(
                ShowOverNextIDToPlayerDelay,
                [self] {
                    if (self) self->ShowOverPlayNextTween();
                },
                ignoreTimeScale);
        }
    }
    if (isHide && !HideOverNextIDToPlayer.empty()) {
        if (HideOverNextIDToPlayerDelay == 0.0f) {
            HideOverPlayNextTween();
        } else {
            engine::Ref<UITween> self(this);
            tween::DelayedCall(
                HideOverNextIDToPlayerDelay,
                [self] {
                    if (self) self->HideOverPlayNextTween();
                },
                ignoreTimeScale);
        }
    }
}

// Addresses every live component with that name, which may include this one: a shown tween that
// names itself here, with showOverIsUseShow on, replays after each finish.
void UITween::ShowOverPlayNextTween() {
    if (showOverIsUseShow)
        ShowTween(ShowOverNextIDToPlayer);
    else
        HideTween(ShowOverNextIDToPlayer);
}

void UITween::HideOverPlayNextTween() {
    if (HideOverIsUseShow)
        ShowTween(HideOverNextIDToPlayer);
    else
        HideTween(HideOverNextIDToPlayer);
}

// Jumps to the pose a show begins from. Unlike SetTarget and SetHide it leaves isShow and isHide
// as they were.
void UITween::SetShow() {
    if (!HasKindPart()) return;
    // Killed before the write, or a running tween would overwrite the pose on its next step.
    KillKindTweens();
    WriteSlot(kStart);
    isTweening = false;
}

// The flags change even when the component for the kind is absent, so ShowAllThisName on this
// object then does nothing.
void UITween::SetTarget() {
    isShow = true;
    isHide = false;
    if (!HasKindPart()) return;
    KillKindTweens();
    WriteSlot(kTarget);
    isTweening = false;
}

void UITween::SetHide() {
    isShow = false;
    isHide = true;
    if (!HasKindPart()) return;
    KillKindTweens();
    WriteSlot(kHide);
    isTweening = false;
}

void UITween::ShowUIByName() {
    ShowTween(tweenName);
}
void UITween::HideUIByName() {
    HideTween(tweenName);
}
// Only this component's flag is tested. If it is already shown, others of the same name are not
// shown either, even if they are hidden.
void UITween::ShowAllThisName() {
    if (!isShow) ShowTween(tweenName);
}
void UITween::HideAllThisName() {
    if (!isHide) HideTween(tweenName);
}

// --- by name -----------------------------------------------------------------

std::vector<engine::Ref<UITween>> UITween::LiveComponents() {
    // References rather than raw pointers, so a component destroyed while the list is being worked
    // through reads as null and is skipped.
    std::vector<engine::Ref<UITween>> out;
    for (UITween* t : engine::FindObjectsOfType<UITween>()) {
        if (t->isActiveAndEnabled()) out.emplace_back(t);
    }
    return out;
}

namespace {
// Null entries are skipped even with ignoreName, and an entry listed twice is acted on twice.
// tweenId is a view, so its string has to stay valid until the loop ends.
template <class F>
void EachNamed(std::string_view tweenId, UITween::Array list, bool ignoreName, F&& fn) {
    for (const auto& ref : list) {
        UITween* t = ref.Get();
        if (t && (ignoreName || t->tweenName == tweenId)) fn(*t);
    }
}
}  // namespace

// The search result stays in a local because Array is a span that owns nothing. Disabled
// components are left out here, whereas the array form acts on whatever it is given.
void UITween::ShowTween(std::string_view tweenId) {
    auto all = LiveComponents();
    ShowTween(tweenId, all, false);
}
void UITween::ShowTween(std::string_view tweenId, Array list, bool ignoreName) {
    EachNamed(tweenId, list, ignoreName, [](UITween& t) { t.Show(); });
}
void UITween::HideTween(std::string_view tweenId) {
    auto all = LiveComponents();
    HideTween(tweenId, all, false);
}
void UITween::HideTween(std::string_view tweenId, Array list, bool ignoreName) {
    EachNamed(tweenId, list, ignoreName, [](UITween& t) { t.Hide(); });
}
// Despite the name this applies the show start pose; SetTweenTarget gives the fully shown one.
void UITween::SetTweenShow(std::string_view tweenId) {
    auto all = LiveComponents();
    SetTweenShow(tweenId, all, false);
}
void UITween::SetTweenShow(std::string_view tweenId, Array list, bool ignoreName) {
    EachNamed(tweenId, list, ignoreName, [](UITween& t) { t.SetShow(); });
}
void UITween::SetTweenTarget(std::string_view tweenId) {
    auto all = LiveComponents();
    SetTweenTarget(tweenId, all, false);
}
void UITween::SetTweenTarget(std::string_view tweenId, Array list, bool ignoreName) {
    EachNamed(tweenId, list, ignoreName, [](UITween& t) { t.SetTarget(); });
}
void UITween::SetTweenHide(std::string_view tweenId) {
    auto all = LiveComponents();
    SetTweenHide(tweenId, all, false);
}
void UITween::SetTweenHide(std::string_view tweenId, Array list, bool ignoreName) {
    EachNamed(tweenId, list, ignoreName, [](UITween& t) { t.SetHide(); });
}
bool UITween::GetIsTweening(std::string_view tweenId) {
    auto all = LiveComponents();
    return GetIsTweening(tweenId, all, false);
}
// True if at least one matching component is tweening, false when nothing matches.
bool UITween::GetIsTweening(std::string_view tweenId, Array list, bool ignoreName) {
    bool found = false;
    EachNamed(tweenId, list, ignoreName, [&found](UITween& t) { found = found || t.isTweening; });
    return found;
}

// The shared tween building goes by the tween type's number.
static_assert(static_cast<int>(UITween::UITweenType::uiPosition) ==
                  static_cast<int>(UITweenPose::Kind::Position) &&
              static_cast<int>(UITween::UITweenType::uiScale) == static_cast<int>(UITweenPose::Kind::Scale) &&
              static_cast<int>(UITween::UITweenType::uiRotate) ==
                  static_cast<int>(UITweenPose::Kind::Rotate) &&
              static_cast<int>(UITween::UITweenType::uiRectTransfrom) ==
                  static_cast<int>(UITweenPose::Kind::RectSize) &&
              static_cast<int>(UITween::UITweenType::uiColor) == static_cast<int>(UITweenPose::Kind::Color));
