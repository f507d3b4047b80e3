/*
 * Moves one property of an object between its start, target and hide values, either as a timed
 * play or as an instant set. Play stops the opposite direction, writes the first value, builds the
 * tween for the kind and gives it a serial number. When the tween ends, CompleteFromTween checks
 * that number before running the one-shot callback, then raises the over event, sets the root
 * object's state and starts a follow-up by name. Lookups by name walk a static registry that
 * OnEnable and OnDisable maintain, and that may change during the walk.
 */
#include "ui/tween/WidgetUITween.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/RenderShortcuts.h"
#include "tween/ShortcutTween.h"
#include "tween/TransformShortcuts.h"
#include "tween/Tweening.h"
#include "tween/UiShortcuts.h"
#include "ui/tween/TweenMessages.h"

namespace Velgora::Widget {

namespace {

// Walks of the registry by name may enable or disable components (a play
// switches its root object on, a completion may switch it off). Entries of
// components disabled meanwhile are blanked rather than erased, so the walk
// never skips a neighbour; they are compacted once no walk is running.
int registryWalks = 0;
// Set by OnDisable when it blanks an entry during a walk, and cleared once the outermost walk has
// compacted the list.
bool registryHasHoles = false;

// Goes by index and reads the size anew at each step, because fn may enable a component, which
// appends to the registry and can move its storage. A component appended this way is visited in
// the same walk if its name matches.
template <class F>
void WalkRegistry(UITween::TweenList& registry, std::string_view name, F&& fn) {
    // Without this check an empty name would match all components whose tweenName was left empty.
    if (name.empty()) return;
    ++registryWalks;
    for (size_t i = 0; i < registry.size(); ++i) {
        UITween* t = registry[i].Get();
        if (t && t->tweenName == name) fn(*t);
    }
    // Walks nest when fn completes a play whose follow-up looks up another name. An inner walk
    // only brings the count from 2 to 1 and leaves the holes, since erasing there would shift
    // entries under the outer walk's index.
    if (--registryWalks == 0 && registryHasHoles) {
        std::erase_if(registry, [](const engine::Ref<UITween>& r) { return !r; });
        registryHasHoles = false;
    }
}
}  // namespace


UITween::UITween() {
    TweenStartEvent.SetOwner(this);
    TweenOverEvent.SetOwner(this);
}

// --- life cycle ------------------------------------------------------------

void UITween::Awake() {
    // If isShow or isHide is already set at this point, the root takes the matching active state;
    // with neither set it is left as it is.
    isTweening = false;
    ApplyRootState();
}

void UITween::OnEnable() {
    // Keeps each component in the registry once, so a lookup by name does not play it twice.
    for (const auto& r : registry_) {
        if (r.Get() == this) return;
    }
    registry_.push_back(engine::Ref<UITween>(this));
}

void UITween::OnDisable() {
    for (size_t i = 0; i < registry_.size(); ++i) {
        if (registry_[i].Get() != this) continue;
        if (registryWalks > 0) {
            registry_[i].Reset();
            registryHasHoles = true;
        } else {
            registry_.erase(registry_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void UITween::Start() {
    // autoPlay starts this component alone, while autoPlayThisID starts each enabled component
    // that shares its name, this one included; an empty name starts none.
    if (autoPlay) Show();
    if (autoPlayThisID) ShowTween(tweenName, true);
}

void UITween::OnDestroy() {
    // Being destroyed in the middle of a play does not count as completing it, so the callback is
    // not run.
    waitForDestroyTweener_.Kill(false);
    DropPlay();
}

// --- parts of the object ---------------------------------------------------

engine::RectTransform* UITween::GetRectTrandform() {
    // The result is cached, but an empty reference is looked up again on the next call, so a part
    // added later is still found. The other part getters work the same way.
    if (!rectTransform_) rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
    return rectTransform_.Get();
}

engine::Graphic* UITween::GetImage() {
    if (!image_) image_ = GetComponent<engine::Graphic>();
    return image_.Get();
}

engine::Image* UITween::GetUIImage() {
    if (!uiImage_) uiImage_ = GetComponent<engine::Image>();
    return uiImage_.Get();
}

engine::CanvasGroup* UITween::GetCanvasGroup() {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    return canvasGroup_.Get();
}

engine::SpriteRenderer* UITween::GetSpriteRender() {
    if (!spriteRenderer_) spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
    return spriteRenderer_.Get();
}

void UITween::CheckAndAddCanvasGroup() {
    // A CanvasGroupAlpha play on an object without a canvas group has nothing to animate and
    // completes at once; adding the group beforehand lets it fade.
    if (!GetCanvasGroup()) canvasGroup_ = gameObject()->AddComponent<engine::CanvasGroup>();
}

// Being const, this looks the part up on each call instead of filling the cached references, and
// gives a default colour when there is none.
engine::Color UITween::uIComponentColor() const {
    if (isSprite) {
        auto* renderer = GetComponent<engine::SpriteRenderer>();
        return renderer ? renderer->color : engine::Color();
    }
    auto* graphic = GetComponent<engine::Graphic>();
    return graphic ? graphic->color() : engine::Color();
}

void UITween::SetUIComponentColor(const engine::Color& color) {
    if (isSprite) {
        if (engine::SpriteRenderer* renderer = GetSpriteRender()) renderer->color = color;
    } else if (engine::Graphic* graphic = GetImage()) {
        graphic->SetColor(color);
    }
}

void UITween::UpdateCurrentGradientColorValue() {
    SetUIComponentColor(colorGradient.Evaluate(currentGradient));
}

// Has to be true before MakeKindTween or KillKindTweens is used, as both pass the parts on without
// checking them. Position needs a RectTransform unless isTransfromPosition is set.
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
        case UITweenType::uiColorGradient:
            return isSprite ? GetSpriteRender() != nullptr : GetImage() != nullptr;
        case UITweenType::CanvasGroupAlpha:
            return GetCanvasGroup() != nullptr;
        case UITweenType::FillAmount:
            return GetUIImage() != nullptr;
    }
    return false;
}

// --- values ----------------------------------------------------------------

bool UITween::WriteKindValue(int which) {
    if (!HasKindPart()) return false;
    // Generic, so the same choice serves vectors, colours and plain numbers; a value other than
    // kStart or kTarget selects the hide field.
    auto pick = [which](const auto& start, const auto& target, const auto& hide) {
        return which == kStart ? start : which == kTarget ? target : hide;
    };
    switch (tweenType) {
        case UITweenType::uiPosition:
            SetPositionValue(pick(showStartPosition, showTargetPosition, hidePosition));
            break;
        case UITweenType::uiScale:
            SetScaleValue(pick(showStartScale, showTargetScale, hideScale));
            break;
        case UITweenType::uiRotate:
            SetRotationValue(pick(showStartAngle, showTargetAngle, hideAngle));
            break;
        case UITweenType::uiRectTransfrom:
            SetUiRectSizeValue(pick(showStartSize, showTargetSize, hideSize));
            break;
        case UITweenType::uiColor:
            SetColorValue(pick(showStartColor, showTargetColor, hideColor));
            break;
        case UITweenType::CanvasGroupAlpha:
            SetAlphaValue(pick(startAlpha, showTargetAlpha, hideAlpha));
            break;
        case UITweenType::FillAmount:
            SetFillAmountValue(pick(startFillAmont, showTargetFillAmont, hideFillAmont));
            break;
        case UITweenType::uiColorGradient:
            SetGradientValue(
                pick(showStartColorGradient, showTargetColorGradient, hideColorGradient));
            break;
    }
    return true;
}

void UITween::KillKindTweens() {
    switch (tweenType) {
        case UITweenType::uiPosition:
        case UITweenType::uiScale:
        case UITweenType::uiRotate:
        case UITweenType::uiRectTransfrom:
            // Killing goes by target and not by component, so these four kinds also end tweens
            // that something else runs on the same transform.
            tween::Kill(engine::Ref<engine::Object>(transform()));
            break;
        case UITweenType::uiColor:
            if (isSprite)
                tween::Kill(engine::Ref<engine::Object>(GetSpriteRender()));
            else
                tween::Kill(engine::Ref<engine::Object>(GetImage()));
            break;
        case UITweenType::CanvasGroupAlpha:
            tween::Kill(engine::Ref<engine::Object>(GetCanvasGroup()));
            break;
        case UITweenType::FillAmount:
            tween::Kill(engine::Ref<engine::Object>(GetUIImage()));
            break;
        case UITweenType::uiColorGradient:
            // The gradient tween animates a field of this component, so it is found by the id that
            // MakeKindTween gives it and not by a graphic.
            tween::Kill(tween::TweenId::Of(this));
            break;
    }
}

// Takes only an end value, the target or the hide one. Where the motion begins is settled by Play,
// which may write a first value beforehand.
tween::Tween UITween::MakeKindTween(int which, float duration) {
    auto pick = [which](const auto& target, const auto& hide) {
        return which == kTarget ? target : hide;
    };
    switch (tweenType) {
        case UITweenType::uiPosition:
        case UITweenType::uiScale:
        case UITweenType::uiRotate:
        case UITweenType::uiRectTransfrom:
        case UITweenType::uiColor:
            // The cast relies on the first five tween types having the same numbers as Kind, which
            // the static_assert at the end of the file enforces.
            return MakePoseTween(static_cast<Kind>(tweenType), which, duration,
                                 {transform(), GetRectTrandform(), GetImage(), GetSpriteRender()});
        case UITweenType::CanvasGroupAlpha:
            return tween::Fade(GetCanvasGroup(), pick(showTargetAlpha, hideAlpha), duration);
        case UITweenType::FillAmount:
            return tween::detail::PropertyTween(
                GetUIImage(), pick(showTargetFillAmont, hideFillAmont), duration,
                [](const engine::Image& i) { return i.fillAmount(); },
                [](engine::Image& i, float v) { i.SetFillAmount(v); });
        case UITweenType::uiColorGradient: {
            // The getter and setter hold a reference that turns empty when the component is
            // destroyed, so a late step does not touch a dead object.
            engine::Ref<UITween> self(this);
            return tween::To([self] { return self ? self->currentGradient : 0.0f; },
                             [self](float v) {
                                 if (self) self->SetGradientValue(v);
                             },
                             pick(showTargetColorGradient, hideColorGradient), duration)
                .SetId(tween::TweenId::Of(this))
                .SetTarget(engine::Ref<engine::Object>(this));
        }
    }
    return tween::Tween();
}

// --- plays -----------------------------------------------------------------

void UITween::Show() {
    Play(Direction::Show);
}
void UITween::Hide() {
    Play(Direction::Hide);
}

void UITween::Play(Direction direction) {
    const bool show = direction == Direction::Show;
    if (rootTarget) rootTarget->SetActive(true);
    // A new play supersedes the last one: its one-shot callback must not
    // fire for this play's completion.
    DropPlay();
    // Cleared only after DropPlay, which spares a callback that a configuration copy left for the
    // next play. From here on that callback belongs to this play; in the opposite order it would
    // be lost.
    overCallBackAwaitsPlay_ = false;
    // A show and a hide of one component must not run side by side: a hide
    // longer than the show would end last and leave a re-shown widget at
    // its hidden pose while it takes touches.
    (show ? hideTween_ : showTween_).Kill(false);
    isShow = show;
    isHide = !show;
    // Tells this play's completion from that of an older one. If a show with serial 1 is followed
    // by another show with serial 2, a late completion carrying 1 no longer matches and leaves the
    // callback for 2.
    const unsigned serial = ++playSerial_;
    playPending_ = true;

    const float delay = show ? showDelayTime : hideDelayTime;
    engine::Ref<UITween> self(this);
    const char* message = show ? kShowMessage : kHideMessage;
    // The message is timed by its own delayed call, not by the tween, so it is also sent when the
    // object has nothing to animate.
    tween::DelayedCall(
        delay,
        [self, message] {
            if (self)
                self->gameObject()->SendMessage(message,
                                                engine::SendMessageOptions::DontRequireReceiver);
        },
        ignoreTimeScale);
    // Only a show raises TweenStartEvent here, and its delay runs on unscaled time whatever
    // ignoreTimeScale says.
    if (show) {
        tween::DelayedCall(
            delay,
            [self] {
                if (self) self->TweenStartEvent.Invoke();
            },
            true);
    }

    if (!HasKindPart()) {
        // Nothing to animate: the play completes at once, so whoever waits
        // for it (a widget deactivating itself, a follow-up) is not left
        // waiting for ever.
        waitForDestroyTweener_ = tween::Tween();
        // This does not wait for the delay. A callback assigned after Play returns then finds no
        // play pending and runs at once.
        CompleteFromTween(serial);
        return;
    }
    // A show begins at its start value, a hide at the target value only with isHideFromTarget,
    // otherwise at the live value: an alpha of 0.4 then fades from 0.4. Relative plays also begin
    // at the live value. The write happens now, so the object holds this value during the delay.
    const bool writeStart = !isRelated && (show || isHideFromTarget);
    if (writeStart) WriteKindValue(show ? kStart : kTarget);

    tween::Tween t = MakeKindTween(show ? kTarget : kHide, show ? showTime : hideTime);
    t.SetDelay(delay)
        .SetLoops(show ? showLoopTime : hideLoopTime, show ? showLoopType : hideLoopType)
        .SetUpdate(ignoreTimeScale)
        .SetRelative(isRelated)
        .OnComplete([self, serial] {
            if (self) self->CompleteFromTween(serial);
        });
    const bool useCurve = show ? useShowAnmation : useHideAnmation;
    if (useCurve)
        t.SetEase(show ? showAnimationCurve : hideAnimationgCurve);
    else
        t.SetEase(show ? showEase : hideEase);
    isTweening = true;
    (show ? showTween_ : hideTween_) = t;
    // Holds the latest play's tween in either direction, so that OnDestroy can stop it.
    waitForDestroyTweener_ = t;
}

void UITween::DropPlay() {
    playPending_ = false;
    if (!overCallBackAwaitsPlay_) overCallBack_ = nullptr;
}

void UITween::SetOverCallBack(std::function<void()> callback) {
    // A direct assignment outranks a callback left by a configuration copy, which is replaced or
    // cleared below.
    overCallBackAwaitsPlay_ = false;
    if (playPending_) {
        overCallBack_ = std::move(callback);
        return;
    }
    overCallBack_ = nullptr;
    if (callback) callback();
}

void UITween::PerformOnHideTweens(std::function<void()> callBack) {
    // The hide has to start first: a callback assigned earlier would be dropped by the new play,
    // or would run at once if no play was pending.
    Hide();
    SetOverCallBack(std::move(callBack));
}

void UITween::TweenOver() {
    // Uses the current serial, so a pending play counts as completed. When its tween ends later,
    // playPending_ is already false and the callback does not run a second time.
    CompleteFromTween(playSerial_);
}

void UITween::CompleteFromTween(unsigned serial) {
    std::function<void()> callback;
    // A stale or repeated completion skips only the callback; the over event, the root state and
    // the follow-up still run.
    if (serial == playSerial_ && playPending_) {
        playPending_ = false;
        // Moved into a local because the callback may destroy this component or assign a new
        // callback while it runs. The member is then set to null, as a moved-from function has no
        // specified content.
        callback = std::move(overCallBack_);
        overCallBack_ = nullptr;
    }
    // Callbacks and listeners may destroy this component, so the reference is tested after each of
    // them before a member is touched again.
    engine::Ref<UITween> self(this);
    if (callback) {
        callback();
        if (!self) return;
    }
    TweenOverEvent.Invoke();
    if (!self) return;
    isTweening = false;
    ApplyRootState();
    if (!useTweenOverCall) return;
    if (isShow && !ShowOverNextIDToPlayer.empty())
        RunFollowUp(ShowOverNextIDToPlayer, ShowOverNextIDToPlayerDelay, showOverIsUseShow);
    if (isHide && !HideOverNextIDToPlayer.empty())
        RunFollowUp(HideOverNextIDToPlayer, HideOverNextIDToPlayerDelay, HideOverIsUseShow);
}

void UITween::RunFollowUp(const std::string& name, float delay, bool useShow) {
    // Copies the name and leaves out this component, because a delayed run may come after it is
    // destroyed. Passing true replays components that are already in the requested state.
    auto run = [name, useShow] {
        if (useShow)
            ShowTween(name, true);
        else
            HideTween(name, true);
    };
    if (delay == 0.0f)
        run();
    else
        tween::DelayedCall(delay, run, ignoreTimeScale);
}

// With the default settings the root stays on after a show and is switched off after a hide.
// Switching it off can disable this component too, which takes it out of the registry.
void UITween::ApplyRootState() {
    engine::GameObject* root = rootTarget.Get();
    if (!root) return;
    if (isShow) root->SetActive(showActive);
    if (isHide) root->SetActive(hideActive);
}

// --- instant sets ----------------------------------------------------------

void UITween::SetShow() {
    // The start value is the hidden side of a show, so the component counts as hidden: the root
    // takes hideActive, and a later ShowTween plays it even without ingorePreState.
    isShow = false;
    isHide = true;
    TweenStartEvent.Invoke();
    InstantSet(kStart);
}

void UITween::SetTarget() {
    // Counts as shown from now on; unlike the other two instant sets, this one raises no event.
    isShow = true;
    isHide = false;
    InstantSet(kTarget);
}

void UITween::SetHide() {
    isShow = false;
    isHide = true;
    // Raised before the hide value is written, so listeners still see the old value.
    TweenOverEvent.Invoke();
    InstantSet(kHide);
}

void UITween::InstantSet(int which) {
    if (HasKindPart()) {
        // Killed before the write, since a tween still running would overwrite the new value at
        // its next step.
        KillKindTweens();
        // The play's tween is gone, so its completion and callback never
        // come; keeping the callback would fire it for a later, unrelated
        // completion.
        DropPlay();
        WriteKindValue(which);
        isTweening = false;
    }
    ApplyRootState();
}

// --- lookups by name -------------------------------------------------------

void UITween::ShowTween(std::string_view tweenId, bool ingorePreState) {
    WalkRegistry(registry_, tweenId, [ingorePreState](UITween& t) {
        // isShow tells the direction of the last play, not whether it has finished, so a component
        // in the middle of its show is skipped and keeps running.
        if (ingorePreState || !t.isShow) t.Show();
    });
}

void UITween::HideTween(std::string_view tweenId, bool ingorePreState) {
    WalkRegistry(registry_, tweenId, [ingorePreState](UITween& t) {
        if (ingorePreState || !t.isHide) t.Hide();
    });
}

void UITween::SetTweenShow(std::string_view tweenId) {
    WalkRegistry(registry_, tweenId, [](UITween& t) { t.SetShow(); });
}

void UITween::SetTweenTarget(std::string_view tweenId) {
    WalkRegistry(registry_, tweenId, [](UITween& t) { t.SetTarget(); });
}

void UITween::SetTweenHide(std::string_view tweenId) {
    WalkRegistry(registry_, tweenId, [](UITween& t) { t.SetHide(); });
}

bool UITween::GetIsTweening(std::string_view tweenId) {
    bool found = false;
    // One moving component of that name is enough. A play still waiting out its delay counts,
    // because isTweening is set as soon as the tween is made; an unknown name gives false.
    WalkRegistry(registry_, tweenId, [&found](UITween& t) { found = found || t.isTweening; });
    return found;
}

}  // namespace Velgora::Widget

// The shared tween building goes by the tween type's number.
static_assert(static_cast<int>(Velgora::Widget::UITween::UITweenType::uiPosition) ==
                  static_cast<int>(UITweenPose::Kind::Position) &&
              static_cast<int>(Velgora::Widget::UITween::UITweenType::uiScale) == static_cast<int>(UITweenPose::Kind::Scale) &&
              static_cast<int>(Velgora::Widget::UITween::UITweenType::uiRotate) ==
                  static_cast<int>(UITweenPose::Kind::Rotate) &&
              static_cast<int>(Velgora::Widget::UITween::UITweenType::uiRectTransfrom) ==
                  static_cast<int>(UITweenPose::Kind::RectSize) &&
              static_cast<int>(Velgora::Widget::UITween::UITweenType::uiColor) == static_cast<int>(UITweenPose::Kind::Color));
