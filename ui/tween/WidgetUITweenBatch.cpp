// The batch forms of the widget tween: one component, lists and arrays of
// components or names, state toggles, value capture and configuration copy.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "ui/tween/WidgetUITween.h"

namespace Velgora::Widget {

namespace {
// Guards the single-component calls and the copy target: a null is logged with the current game
// time and answered with false, so the caller skips its work instead of dereferencing it.
bool Present(UITween* item) {
    if (item) return true;
    engine::Debug::LogError("Target Item is null. --> " +
                            engine::text::ToString(engine::Time::time()));
    return false;
}

// Null entries are passed over without a log, unlike the single-component forms, which report
// through Present. Each reference is resolved at its own turn, so an entry that gives null by then
// is skipped even if it was live when the loop began.
template <class F>
void EachPresent(UITween::TweenArray array, F&& fn) {
    for (const auto& ref : array) {
        if (UITween* t = ref.Get()) fn(*t);
    }
}
}  // namespace

// --- one component ---------------------------------------------------------

void UITween::ShowTween(UITween* item, bool ingorePreState) {
    // Present is tested first, so a null is logged whatever ingorePreState says and isShow is read
    // only on a real component. With ingorePreState false, a component whose isShow is already set
    // is left alone; with true it plays again.
    if (Present(item) && (ingorePreState || !item->isShow)) item->Show();
}
void UITween::HideTween(UITween* item, bool ingorePreState) {
    // The test reads isHide, not the absence of isShow. The two are separate flags, so a component
    // with both false accepts a show as well as a hide.
    if (Present(item) && (ingorePreState || !item->isHide)) item->Hide();
}
void UITween::SetTweenShow(UITween* item) {
    // The three Set forms take no ingorePreState and look at neither flag: the state is applied on
    // every call for a component that is present.
    if (Present(item)) item->SetShow();
}
void UITween::SetTweenTarget(UITween* item) {
    if (Present(item)) item->SetTarget();
}
void UITween::SetTweenHide(UITween* item) {
    if (Present(item)) item->SetHide();
}

// --- components ------------------------------------------------------------
// The list forms take a copy first: a play may change the owner's list.

void UITween::ShowTween(const TweenList& list, bool ingorePreState) {
    const TweenList copy = list;
    // Putting the flag first selects the array overload; with the list first the call would come
    // back to this method.
    ShowTween(ingorePreState, TweenArray(copy));
}
void UITween::ShowTween(bool ingorePreState, TweenArray array) {
    EachPresent(array, [ingorePreState](UITween& t) {
        // The flag is read when the component's turn comes, not before the loop, so whatever an
        // earlier Show did to a later entry's isShow counts here.
        if (ingorePreState || !t.isShow) t.Show();
    });
}
void UITween::HideTween(const TweenList& list, bool ingorePreState) {
    const TweenList copy = list;
    HideTween(ingorePreState, TweenArray(copy));
}
void UITween::HideTween(bool ingorePreState, TweenArray array) {
    EachPresent(array, [ingorePreState](UITween& t) {
        // As in the show form, the flag is read in turn; an entry with isHide set is skipped
        // unless ingorePreState is true.
        if (ingorePreState || !t.isHide) t.Hide();
    });
}
void UITween::SetTweenShow(const TweenList& list) {
    const TweenList copy = list;
    // The explicit TweenArray is what picks the array overload. Passing the copy itself would
    // match this list overload again and recurse without end.
    SetTweenShow(TweenArray(copy));
}
void UITween::SetTweenShow(TweenArray array) {
    EachPresent(array, [](UITween& t) { t.SetShow(); });
}
void UITween::SetTweenTarget(const TweenList& list) {
    const TweenList copy = list;
    SetTweenTarget(TweenArray(copy));
}
void UITween::SetTweenTarget(TweenArray array) {
    EachPresent(array, [](UITween& t) { t.SetTarget(); });
}
void UITween::SetTweenHide(const TweenList& list) {
    const TweenList copy = list;
    SetTweenHide(TweenArray(copy));
}
void UITween::SetTweenHide(TweenArray array) {
    EachPresent(array, [](UITween& t) { t.SetHide(); });
}

// --- names -----------------------------------------------------------------

void UITween::ShowTween(const NameList& list, bool ingorePreState) {
    const NameList copy = list;
    // The names are copied for the same reason as components: a play started by one name may
    // change the owner's list while later names are still to be visited.
    ShowTween(ingorePreState, NameArray(copy));
}
void UITween::ShowTween(bool ingorePreState, NameArray array) {
    // Each name goes separately to the single-name form, in list order. A name listed twice is
    // handed on twice, and ingorePreState is passed through unchanged for that form to apply.
    for (const std::string& name : array) ShowTween(std::string_view(name), ingorePreState);
}
void UITween::HideTween(const NameList& list, bool ingorePreState) {
    const NameList copy = list;
    HideTween(ingorePreState, NameArray(copy));
}
void UITween::HideTween(bool ingorePreState, NameArray array) {
    for (const std::string& name : array) HideTween(std::string_view(name), ingorePreState);
}
void UITween::SetTweenShow(const NameList& list) {
    const NameList copy = list;
    SetTweenShow(NameArray(copy));
}
void UITween::SetTweenShow(NameArray array) {
    // The Set forms by name have no state flag to pass, so a repeated name simply applies the
    // state again.
    for (const std::string& name : array) SetTweenShow(std::string_view(name));
}
void UITween::SetTweenTarget(const NameList& list) {
    const NameList copy = list;
    SetTweenTarget(NameArray(copy));
}
void UITween::SetTweenTarget(NameArray array) {
    for (const std::string& name : array) SetTweenTarget(std::string_view(name));
}
void UITween::SetTweenHide(const NameList& list) {
    const NameList copy = list;
    SetTweenHide(NameArray(copy));
}
void UITween::SetTweenHide(NameArray array) {
    for (const std::string& name : array) SetTweenHide(std::string_view(name));
}

// --- toggles ---------------------------------------------------------------

void UITween::ToggleToState(std::string_view tweenName, bool showFlag, bool ingorePreState,
                            bool withoutTween) {
    // Two flags choose one of four calls. For showFlag true, withoutTween true goes to
    // SetTweenTarget and false to ShowTween; for showFlag false, they go to SetTweenHide and
    // HideTween. ingorePreState matters only in the two played cases, since the Set forms take no
    // such flag. The immediate counterpart of a show is the target state, not SetTweenShow.
    if (showFlag && withoutTween)
        SetTweenTarget(tweenName);
    else if (showFlag)
        ShowTween(tweenName, ingorePreState);
    else if (withoutTween)
        SetTweenHide(tweenName);
    else
        HideTween(tweenName, ingorePreState);
}

void UITween::ToggleToState(const TweenList& list, bool showFlag, bool ingorePreState,
                            bool withoutTween) {
    // Copied here once for whichever of the four array calls is chosen below; those work on the
    // copy and make no further one.
    const TweenList copy = list;
    ToggleToState(showFlag, ingorePreState, withoutTween, TweenArray(copy));
}

void UITween::ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween,
                            TweenArray array) {
    // Same choice as the by-name toggle, made once for the whole array. Example: showFlag false
    // with withoutTween false and ingorePreState false plays HideTween on the entries whose isHide
    // is not yet set.
    if (showFlag && withoutTween)
        SetTweenTarget(array);
    else if (showFlag)
        ShowTween(ingorePreState, array);
    else if (withoutTween)
        SetTweenHide(array);
    else
        HideTween(ingorePreState, array);
}

// --- instance forms by own name -------------------------------------------

void UITween::ShowAllThisName() {
    // This component's own flag decides for the whole group: if it is already shown, nothing is
    // played, even for others of the same name that are hidden. Once past the test, true is
    // passed, so the others are played whatever their flags say.
    if (!isShow) ShowTween(std::string_view(tweenName), true);
}
void UITween::HideAllThisName() {
    // The same rule with isHide: the caller's state opens or closes the call for every component
    // of the name.
    if (!isHide) HideTween(std::string_view(tweenName), true);
}
void UITween::ShowUIByName() {
    // Unlike ShowAllThisName there is no test of this component's own flag, so the name is played
    // on each call.
    ShowTween(std::string_view(tweenName), true);
}
void UITween::HideUIByName() {
    HideTween(std::string_view(tweenName), true);
}
void UITween::SetUIShowByName() {
    SetTweenShow(std::string_view(tweenName));
}
void UITween::SetUITargetByName() {
    SetTweenTarget(std::string_view(tweenName));
}
void UITween::SetUIHideByName() {
    SetTweenHide(std::string_view(tweenName));
}

// --- live values -----------------------------------------------------------

engine::Vector3 UITween::GetPositionValue() {
    // The flag picks the space: the transform's local position, or the rect's anchored position.
    // SetPositionValue reads the same flag, so a captured value goes back into the space it came
    // from. Changing the flag afterwards makes stored positions be read in the other space.
    // Without a rect the answer is a default vector.
    if (isTransfromPosition) return transform()->localPosition();
    engine::RectTransform* rect = GetRectTrandform();
    return rect ? rect->anchoredPosition3D() : engine::Vector3();
}
void UITween::SetPositionValue(const engine::Vector3& value) {
    if (isTransfromPosition) {
        transform()->SetLocalPosition(value);
    } else if (engine::RectTransform* rect = GetRectTrandform()) {
        // Without a rect the write is dropped silently, matching the getter's default answer.
        rect->SetAnchoredPosition3D(value);
    }
}
engine::Vector2 UITween::GetUiRectSizeValue() {
    engine::RectTransform* rect = GetRectTrandform();
    // A missing rect gives a default vector, which a caller cannot tell from a real size of that
    // value.
    return rect ? rect->sizeDelta() : engine::Vector2();
}
void UITween::SetUiRectSizeValue(const engine::Vector2& value) {
    if (engine::RectTransform* rect = GetRectTrandform()) rect->SetSizeDelta(value);
}
engine::Vector3 UITween::GetRotationValue() const {
    return transform()->localEulerAngles();
}
void UITween::SetRotationValue(const engine::Vector3& value) {
    transform()->SetLocalEulerAngles(value);
}
engine::Vector3 UITween::GetScaleValue() const {
    return transform()->localScale();
}
void UITween::SetScaleValue(const engine::Vector3& value) {
    transform()->SetLocalScale(value);
}
engine::Color UITween::GetColorValue() {
    return uIComponentColor();
}
void UITween::SetColorValue(const engine::Color& value) {
    SetUIComponentColor(value);
}
float UITween::AlphaValue() {
    engine::CanvasGroup* group = GetCanvasGroup();
    // 0 stands both for a fully transparent group and for no group at all, so code that must tell
    // them apart has to check the group itself.
    return group ? group->alpha() : 0.0f;
}
void UITween::SetAlphaValue(float value) {
    if (engine::CanvasGroup* group = GetCanvasGroup()) group->SetAlpha(value);
}
float UITween::FillAmountValue() {
    engine::Image* image = GetUIImage();
    // 0 also means there is no image; Capture therefore checks GetUIImage before it stores this
    // value.
    return image ? image->fillAmount() : 0.0f;
}
void UITween::SetFillAmountValue(float value) {
    if (engine::Image* image = GetUIImage()) image->SetFillAmount(value);
}
void UITween::SetGradientValue(float value) {
    // The field must be set first: the update call takes no argument, so the new value reaches it
    // through currentGradient.
    currentGradient = value;
    UpdateCurrentGradientColorValue();
}

// --- capture ---------------------------------------------------------------

namespace {
// Names which of a component's three stored values a capture overwrites; the other two stay as
// they are.
enum class Slot { Start, Target, Hide };

// Reads the live value that belongs to the component's tweenType and stores it in the field for
// the chosen slot. Example: with uiScale and Slot::Target, the present local scale goes into
// showTargetScale, while showStartScale and hideScale keep their values.
void Capture(UITween& t, Slot slot) {
    // The generic parameters let one lambda serve vectors, colours and floats. The conditional
    // yields a reference to one of the three fields, so the assignment lands in the component
    // itself; this needs all three fields to have the same type.
    auto into = [slot](auto& start, auto& target, auto& hide, const auto& value) {
        (slot == Slot::Start ? start : slot == Slot::Target ? target : hide) = value;
    };
    using Type = UITween::UITweenType;
    // There is no default case: a type not listed here leaves every stored value untouched.
    switch (t.tweenType) {
        case Type::uiPosition:
            into(t.showStartPosition, t.showTargetPosition, t.hidePosition, t.GetPositionValue());
            break;
        case Type::uiScale:
            into(t.showStartScale, t.showTargetScale, t.hideScale, t.GetScaleValue());
            break;
        case Type::uiRotate:
            into(t.showStartAngle, t.showTargetAngle, t.hideAngle, t.GetRotationValue());
            break;
        case Type::uiRectTransfrom:
            // There is no check for a missing rect, so in that case the default size from the
            // getter is what gets stored.
            into(t.showStartSize, t.showTargetSize, t.hideSize, t.GetUiRectSizeValue());
            break;
        case Type::uiColor:
            // isSprite says which part carries the colour. If that part is missing, the stored
            // colours are kept rather than overwritten.
            if (t.isSprite ? t.GetSpriteRender() != nullptr : t.GetImage() != nullptr)
                into(t.showStartColor, t.showTargetColor, t.hideColor, t.GetColorValue());
            break;
        case Type::CanvasGroupAlpha:
            // Must run before AlphaValue, which answers 0 when there is no group; that 0 would
            // otherwise be stored as if it were the real alpha.
            t.CheckAndAddCanvasGroup();
            into(t.startAlpha, t.showTargetAlpha, t.hideAlpha, t.AlphaValue());
            break;
        case Type::FillAmount:
            // Without an image the stored amount is kept, because FillAmountValue would answer 0.
            if (t.GetUIImage())
                into(t.startFillAmont, t.showTargetFillAmont, t.hideFillAmont, t.FillAmountValue());
            break;
        case Type::uiColorGradient:
            // The value comes from the component's own currentGradient field, the one
            // SetGradientValue writes, not from a rendered part.
            into(t.showStartColorGradient, t.showTargetColorGradient, t.hideColorGradient,
                 t.currentGradient);
            break;
    }
}

// Walks by index, re-reading the length, so entries the calls add are met.
template <class F>
void EachInList(const UITween::TweenList& list, F&& fn) {
    // Works on the caller's list itself, not on a copy as the play forms do. An index stays usable
    // if the list grows and its storage moves. Removing the current or an earlier entry during a
    // call shifts the next one into a visited place, and it is then skipped.
    for (size_t i = 0; i < list.size(); ++i) {
        if (UITween* t = list[i].Get()) fn(*t);
    }
}
}  // namespace

void UITween::UpdateShowStartValue() {
    Capture(*this, Slot::Start);
}
void UITween::UpdateTargetValue() {
    Capture(*this, Slot::Target);
}
void UITween::UpdateHideValue() {
    Capture(*this, Slot::Hide);
}

void UITween::UpdateShowStartValue(const TweenList& list) {
    // Null entries are skipped without a log, and each component captures according to its own
    // tweenType, so one list may mix types.
    EachInList(list, [](UITween& t) { t.UpdateShowStartValue(); });
}
void UITween::UpdateTargetValue(const TweenList& list) {
    EachInList(list, [](UITween& t) { t.UpdateTargetValue(); });
}
void UITween::UpdateHideValue(const TweenList& list) {
    EachInList(list, [](UITween& t) { t.UpdateHideValue(); });
}
void UITween::UpdateCurrentGradientColorValue(const TweenList& list) {
    EachInList(list, [](UITween& t) { t.UpdateCurrentGradientColorValue(); });
}

// --- configuration copy ----------------------------------------------------
// Left out: isHideFromTarget, the fill and gradient values, the handler, the
// running tween and the part caches. The one-shot callback is not copied
// either: it belongs to a play of the source, never to the target.

void UITween::PaterConfigureFromPrefabTween(UITween* target, const UITween* prefab) {
    // A null target is logged, a null prefab is not. Either way the call returns before any field
    // is written.
    if (!Present(target) || !prefab) return;
    // Left as they are: isHideFromTarget, the fill and gradient settings,
    // m_handler, the play in progress and the cached parts.
    UITween& t = *target;
    const UITween& p = *prefab;
    t.tweenType = p.tweenType;
    // From here on the target's by-name methods, such as ShowUIByName, act on the prefab's name.
    t.tweenName = p.tweenName;
    t.showTime = p.showTime;
    t.hideTime = p.hideTime;
    t.showDelayTime = p.showDelayTime;
    t.hideDelayTime = p.hideDelayTime;
    t.showEase = p.showEase;
    t.useShowAnmation = p.useShowAnmation;
    t.useHideAnmation = p.useHideAnmation;
    t.showAnimationCurve = p.showAnimationCurve;
    t.hideAnimationgCurve = p.hideAnimationgCurve;
    t.hideEase = p.hideEase;
    t.ignoreTimeScale = p.ignoreTimeScale;
    t.showLoopTime = p.showLoopTime;
    t.showLoopType = p.showLoopType;
    t.hideLoopTime = p.hideLoopTime;
    t.hideLoopType = p.hideLoopType;
    t.autoPlay = p.autoPlay;
    t.autoPlayThisID = p.autoPlayThisID;
    t.isTweening = p.isTweening;
    t.isRelated = p.isRelated;
    // Has to travel with the three positions below, because it decides whether they mean local or
    // anchored positions.
    t.isTransfromPosition = p.isTransfromPosition;
    t.isSprite = p.isSprite;
    // These flags gate ShowTween and HideTween, so with ingorePreState false the target's next
    // call is judged by the state taken from the prefab.
    t.isShow = p.isShow;
    t.isHide = p.isHide;
    t.useTweenOverCall = p.useTweenOverCall;
    t.ShowOverNextIDToPlayer = p.ShowOverNextIDToPlayer;
    t.HideOverNextIDToPlayer = p.HideOverNextIDToPlayer;
    t.ShowOverNextIDToPlayerDelay = p.ShowOverNextIDToPlayerDelay;
    t.HideOverNextIDToPlayerDelay = p.HideOverNextIDToPlayerDelay;
    t.showOverIsUseShow = p.showOverIsUseShow;
    t.HideOverIsUseShow = p.HideOverIsUseShow;
    t.showStartPosition = p.showStartPosition;
    t.showTargetPosition = p.showTargetPosition;
    t.hidePosition = p.hidePosition;
    t.showStartAngle = p.showStartAngle;
    t.showTargetAngle = p.showTargetAngle;
    t.hideAngle = p.hideAngle;
    t.showStartScale = p.showStartScale;
    t.showTargetScale = p.showTargetScale;
    t.hideScale = p.hideScale;
    t.showStartSize = p.showStartSize;
    t.showTargetSize = p.showTargetSize;
    t.hideSize = p.hideSize;
    t.showStartColor = p.showStartColor;
    t.showTargetColor = p.showTargetColor;
    t.hideColor = p.hideColor;
    t.startAlpha = p.startAlpha;
    t.showTargetAlpha = p.showTargetAlpha;
    t.hideAlpha = p.hideAlpha;
    t.hideActive = p.hideActive;
    t.showActive = p.showActive;
    t.TweenStartEvent.Share(p.TweenStartEvent);
    t.TweenOverEvent.Share(p.TweenOverEvent);
    t.overCallBack_ = p.overCallBack_;
    // Worked out from the target's own playPending_ rather than copied: true only if a callback is
    // now set and the target has no play pending. With an empty callback it is false.
    t.overCallBackAwaitsPlay_ = t.overCallBack_ && !t.playPending_;
    // A root that is the prefab's own object is turned into the target's own object, so the target
    // acts on itself. Example: prefab A with root A gives target B the root B, while a root C,
    // some other object, stays C for both. No root gives no root.
    engine::GameObject* root = p.rootTarget.Get();
    if (!root)
        t.rootTarget = nullptr;
    else if (root == p.gameObject())
        t.rootTarget = engine::Ref<engine::GameObject>(t.gameObject());
    else
        t.rootTarget = p.rootTarget;
}

}  // namespace Velgora::Widget
