/*
 * Fills the type registry with the tween components, tying name strings to C++ fields and methods.
 * RegisterUiAnimationTypes is the entry point: helpers in the unnamed namespace handle the two
 * show/hide families and the sequencer, the fade registers through its own function, and the rest
 * is written inline. Where types have settings in common, a template adds the shared names to a
 * builder and the caller then adds what is special to the type. Nothing is stored here between
 * calls; the result lives in the registry.
 */
#include "ui/tween/AnimationTypes.h"

#include "engine/ui/EventField.h"
#include "ui/tween/ButtonScaleTween.h"
#include "ui/tween/ColorImageAnimation.h"
#include "ui/tween/FadeEffect.h"
#include "ui/tween/TransformAnimations.h"
#include "ui/tween/TweenSaver.h"
#include "ui/tween/UITBtnTrigger.h"
#include "ui/tween/UITween.h"
#include "ui/tween/UITweenList.h"
#include "ui/tween/UiAnimation.h"
#include "ui/tween/UnlockAnimate.h"
#include "ui/tween/ValueAnimations.h"
#include "ui/tween/WidgetUITween.h"

namespace {

// Adds the timing and loop settings to a builder that the caller has already opened. Members are
// looked up through T, so a type passed here must have all five fields and both methods, its own
// or inherited, or the template does not compile.
template <class T>
void LoopingFields(engine::TypeBuilder<T>& b) {
    // For the transform animations StartTween and EndTween are virtual, so a call through these
    // pointers runs the override of the actual object.
    b.Field("delay", &T::delay)
        .Field("duration", &T::duration)
        .Field("easeType", &T::easeType)
        .Field("loopCount", &T::loopCount)
        .Field("loopType", &T::loopType)
        .Method("StartTween", &T::StartTween)
        .Method("EndTween", &T::EndTween);
}

// Registers one transform animation under the given name. T needs the LoopingFields members plus
// item, startValue and endValue, which AnchorPositionAnimation, RotationAnimation and
// ScaleAnimation inherit from TransformAnimation.
template <class T>
void RegisterTransformAnimation(engine::TypeRegistry& registry, const char* name) {
    // The base named to the registry is MonoBehaviour, not TransformAnimation or LoopingAnimation,
    // so the settings inherited from those two have to be listed for each type. The builder is
    // kept in a local because LoopingFields takes it by non-const reference.
    auto b = registry.Register<T, engine::MonoBehaviour>(name);
    LoopingFields(b);
    // These go on the same builder as the loop settings, so all of them belong to the one type.
    b.Field("item", &T::item).Field("startValue", &T::startValue).Field("endValue", &T::endValue);
}

// A group of the sequencer: its delay and the widget tweens it starts.
void DescribeTweenElement(engine::StructLayout<Velgora::Widget::UITweenList::TweenElement>& e) {
    using E = Velgora::Widget::UITweenList::TweenElement;
    // A new member of TweenElement needs its own entry here before data can name it; both the show
    // list and the hide list then pick it up, as they share this layout.
    e.Field("delayTime", &E::delayTime).Field("items", &E::items);
}

// The settings both tween families share by name: timing, eases, loops,
// follow-ups and the show and hide poses.
template <class T>
void AddSharedTweenFields(engine::TypeBuilder<T>& b) {
    // Both UITween classes must keep every member listed here, since the template is compiled once
    // for each; a setting that only one of them has belongs in that family's own function.
    // Spellings such as "hideAnimationgCurve" and "isTransfromPosition" match the members and are
    // the names that data has to use, so correcting a string alone would cut off data written with
    // the old one.
    b.Field("tweenType", &T::tweenType)
        .Field("tweenName", &T::tweenName)
        .Field("showTime", &T::showTime)
        .Field("hideTime", &T::hideTime)
        .Field("showDelayTime", &T::showDelayTime)
        .Field("hideDelayTime", &T::hideDelayTime)
        .Field("showEase", &T::showEase)
        .Field("useShowAnmation", &T::useShowAnmation)
        .Field("useHideAnmation", &T::useHideAnmation)
        .Field("showAnimationCurve", &T::showAnimationCurve)
        .Field("hideAnimationgCurve", &T::hideAnimationgCurve)
        .Field("hideEase", &T::hideEase)
        .Field("ignoreTimeScale", &T::ignoreTimeScale)
        .Field("showLoopTime", &T::showLoopTime)
        .Field("showLoopType", &T::showLoopType)
        .Field("hideLoopTime", &T::hideLoopTime)
        .Field("hideLoopType", &T::hideLoopType)
        .Field("autoPlay", &T::autoPlay)
        .Field("autoPlayThisID", &T::autoPlayThisID)
        .Field("isTweening", &T::isTweening)
        .Field("isRelated", &T::isRelated)
        .Field("isTransfromPosition", &T::isTransfromPosition)
        .Field("isSprite", &T::isSprite)
        .Field("isShow", &T::isShow)
        .Field("isHide", &T::isHide)
        .Field("useTweenOverCall", &T::useTweenOverCall)
        .Field("ShowOverNextIDToPlayer", &T::ShowOverNextIDToPlayer)
        .Field("HideOverNextIDToPlayer", &T::HideOverNextIDToPlayer)
        .Field("ShowOverNextIDToPlayerDelay", &T::ShowOverNextIDToPlayerDelay)
        .Field("HideOverNextIDToPlayerDelay", &T::HideOverNextIDToPlayerDelay)
        .Field("showOverIsUseShow", &T::showOverIsUseShow)
        .Field("HideOverIsUseShow", &T::HideOverIsUseShow)
        .Field("showStartPosition", &T::showStartPosition)
        .Field("showTargetPosition", &T::showTargetPosition)
        .Field("hidePosition", &T::hidePosition)
        .Field("showStartAngle", &T::showStartAngle)
        .Field("showTargetAngle", &T::showTargetAngle)
        .Field("hideAngle", &T::hideAngle)
        .Field("showStartScale", &T::showStartScale)
        .Field("showTargetScale", &T::showTargetScale)
        .Field("hideScale", &T::hideScale)
        .Field("showStartSize", &T::showStartSize)
        .Field("showTargetSize", &T::showTargetSize)
        .Field("hideSize", &T::hideSize)
        .Field("showStartColor", &T::showStartColor)
        .Field("showTargetColor", &T::showTargetColor)
        .Field("hideColor", &T::hideColor);
}

// Registers the global tween family and its TweenSaver.
void RegisterNamedTween(engine::TypeRegistry& r) {
    using T = ::UITween;
    // The leading :: picks the global UITween rather than Velgora::Widget::UITween. The two are
    // unrelated entries in the registry, told apart by the names "UITween" and
    // "Velgora.Widget.UITween".
    auto b = r.Register<T, engine::MonoBehaviour>("UITween");
    AddSharedTweenFields(b);
    // saveInPlay is specific to this family. The methods are bound by plain address, so adding an
    // overload to one of them makes that address ambiguous and calls for a cast, as PlayOnce has
    // below.
    b.Field("saveInPlay", &T::saveInPlay)
        .Method("Show", &T::Show)
        .Method("Hide", &T::Hide)
        .Method("SetShow", &T::SetShow)
        .Method("SetTarget", &T::SetTarget)
        .Method("SetHide", &T::SetHide)
        .Method("ShowUIByName", &T::ShowUIByName)
        .Method("HideUIByName", &T::HideUIByName)
        .Method("ShowAllThisName", &T::ShowAllThisName)
        .Method("HideAllThisName", &T::HideAllThisName);
    r.Register<TweenSaver, engine::MonoBehaviour>("TweenSaver").Field("tween", &TweenSaver::tween);
}

// Registers the widget family: the shared settings first, then the extras that the global UITween
// does not register, such as alpha, fill, gradients and the active flags.
void RegisterWidgetTween(engine::TypeRegistry& r) {
    using T = Velgora::Widget::UITween;
    // The dotted string is an ordinary name to match, written to mirror the C++ namespaces; moving
    // the class to another namespace does not change it by itself.
    auto b = r.Register<T, engine::MonoBehaviour>("Velgora.Widget.UITween");
    AddSharedTweenFields(b);
    // The three SetUI...ByName methods at the end of this chain are registered for this family
    // only; the other by-name and show/hide methods have counterparts in the global one.
    b.Field("isHideFromTarget", &T::isHideFromTarget)
        .Field("startAlpha", &T::startAlpha)
        .Field("showTargetAlpha", &T::showTargetAlpha)
        .Field("hideAlpha", &T::hideAlpha)
        .Field("startFillAmont", &T::startFillAmont)
        .Field("showTargetFillAmont", &T::showTargetFillAmont)
        .Field("hideFillAmont", &T::hideFillAmont)
        .Field("colorGradient", &T::colorGradient)
        .Field("currentGradient", &T::currentGradient)
        .Field("showStartColorGradient", &T::showStartColorGradient)
        .Field("showTargetColorGradient", &T::showTargetColorGradient)
        .Field("hideColorGradient", &T::hideColorGradient)
        .Field("hideActive", &T::hideActive)
        .Field("showActive", &T::showActive)
        .Field("rootTarget", &T::rootTarget)
        .Field("m_handler", &T::m_handler)
        .Method("Show", &T::Show)
        .Method("Hide", &T::Hide)
        .Method("SetShow", &T::SetShow)
        .Method("SetTarget", &T::SetTarget)
        .Method("SetHide", &T::SetHide)
        .Method("ShowAllThisName", &T::ShowAllThisName)
        .Method("HideAllThisName", &T::HideAllThisName)
        .Method("ShowUIByName", &T::ShowUIByName)
        .Method("HideUIByName", &T::HideUIByName)
        .Method("SetUIShowByName", &T::SetUIShowByName)
        .Method("SetUITargetByName", &T::SetUITargetByName)
        .Method("SetUIHideByName", &T::SetUIHideByName);
    // Events are added through AddEventField instead of Field. It is given the same builder, so
    // both events become part of the widget tween's entry.
    engine::AddEventField(b, "TweenStartEvent", &T::TweenStartEvent);
    engine::AddEventField(b, "TweenOverEvent", &T::TweenOverEvent);
}

// Registers the sequencer together with the button trigger from the same namespace.
void RegisterSequencer(engine::TypeRegistry& r) {
    using L = Velgora::Widget::UITweenList;
    // elementList and elementHideList are lists of plain structs, not of registered components, so
    // StructList is handed DescribeTweenElement to learn the members of one entry. Sharing that
    // function keeps show groups and hide groups in the same format.
    r.Register<L, engine::MonoBehaviour>("Velgora.Widget.UITweenList")
        .Field("isAutoPlay", &L::isAutoPlay)
        .Field("ignoreInactiveItemDelay", &L::ignoreInactiveItemDelay)
        .Field("ignoreTimeScale", &L::ignoreTimeScale)
        .Field("showInterval", &L::showInterval)
        .Field("hideInterval", &L::hideInterval)
        .Field("hideElemntWithReverOrder", &L::hideElemntWithReverOrder)
        .Method("StartShowTweens", &L::StartShowTweens)
        .Method("StartHideTweens", &L::StartHideTweens)
        .Method("SetTweensInitShow", &L::SetTweensInitShow)
        .Method("SetTweenInitHide", &L::SetTweenInitHide)
        .StructList("elementList", &L::elementList, DescribeTweenElement)
        .StructList("elementHideList", &L::elementHideList, DescribeTweenElement);
    using B = Velgora::Widget::UITBtnTrigger;
    // Registered as a type of its own: nothing here links a trigger to a sequencer, and its ids
    // are a field of the trigger itself.
    r.Register<B, engine::MonoBehaviour>("Velgora.Widget.UITBtnTrigger")
        .Field("type", &B::type)
        .Field("useShow", &B::useShow)
        .Field("ids", &B::ids)
        .Method("Trigger", &B::Trigger);
}

}  // namespace

// A component added to this folder has to be registered from here, directly or through a helper,
// before data can name it.
void RegisterUiAnimationTypes(engine::TypeRegistry& registry) {
    RegisterNamedTween(registry);
    RegisterWidgetTween(registry);
    RegisterSequencer(registry);
    // The fade's names are listed in ui/tween/FadeEffect.cpp beside its code; calling that
    // function here lets one call cover the whole folder.
    RegisterFadeEffectType(registry);
    // The cast selects the PlayOnce that takes a bool. "aotoPlay" and "Puase" are the members' own
    // spellings and have to be used as they stand.
    registry.Register<UiAnimation, engine::MonoBehaviour>("UiAnimation")
        .Field("movieName", &UiAnimation::movieName)
        .Field("lSprites", &UiAnimation::lSprites)
        .Field("fSep", &UiAnimation::fSep)
        .Field("aotoPlay", &UiAnimation::aotoPlay)
        .Field("loop", &UiAnimation::loop)
        .Field("SetNativeSize", &UiAnimation::SetNativeSize)
        .Field("hideWhenStop", &UiAnimation::hideWhenStop)
        .Method("StartPlay", &UiAnimation::StartPlay)
        .Method("StopPlay", &UiAnimation::StopPlay)
        .Method("Puase", &UiAnimation::Puase)
        .Method("SortSprite", &UiAnimation::SortSprite)
        .Method("PlayOnce", static_cast<void (UiAnimation::*)(bool)>(&UiAnimation::PlayOnce))
        .Method("Play", &UiAnimation::Play);

    // The string is passed separately from the type, so renaming one of these classes leaves its
    // registered name unchanged until the string is edited too.
    RegisterTransformAnimation<AnchorPositionAnimation>(registry, "AnchorPositionAnimation");
    RegisterTransformAnimation<RotationAnimation>(registry, "RotationAnimation");
    RegisterTransformAnimation<ScaleAnimation>(registry, "ScaleAnimation");

    // Written out instead of going through RegisterTransformAnimation, which adds only item,
    // startValue and endValue and would leave out currentValue.
    auto color = registry.Register<ColorAnimation, engine::MonoBehaviour>("ColorAnimation");
    LoopingFields(color);
    color.Field("item", &ColorAnimation::item)
        .Field("currentValue", &ColorAnimation::currentValue)
        .Field("startValue", &ColorAnimation::startValue)
        .Field("endValue", &ColorAnimation::endValue);

    // Like the colour animation, this needs more than the transform helper offers: tipInfo and
    // currentLength come on top of the item and the two end values.
    auto text = registry.Register<TextAnimation, engine::MonoBehaviour>("TextAnimation");
    LoopingFields(text);
    text.Field("item", &TextAnimation::item)
        .Field("tipInfo", &TextAnimation::tipInfo)
        .Field("currentLength", &TextAnimation::currentLength)
        .Field("startValue", &TextAnimation::startValue)
        .Field("endValue", &TextAnimation::endValue);

    // timeIntervalLeft and nowColorIndex are running state as well as fields. Start sets the time
    // left to 0, so a stored value is lost and the first Update changes colour at once. The index
    // is kept and stepped first: the default -1 shows colour 0, and with three colours a stored 2
    // also wraps to colour 0.
    registry.Register<ColorImageAnimation, engine::MonoBehaviour>("ColorImageAnimation")
        .Field("item", &ColorImageAnimation::item)
        .Field("timeInterval", &ColorImageAnimation::timeInterval)
        .Field("timeIntervalLeft", &ColorImageAnimation::timeIntervalLeft)
        .Field("nowColorIndex", &ColorImageAnimation::nowColorIndex)
        .Field("colors", &ColorImageAnimation::colors);

    // Release tweens to oldScale whatever scale the object was laid out with. A button placed at
    // scale 2 therefore needs oldScale set to 2, or its first release leaves it at the default 1.
    registry.Register<ButtonScaleTween, engine::MonoBehaviour>("ButtonScaleTween")
        .Field("scaleTarget", &ButtonScaleTween::scaleTarget)
        .Field("tweenTime", &ButtonScaleTween::tweenTime)
        .Field("ease", &ButtonScaleTween::ease)
        .Field("oldScale", &ButtonScaleTween::oldScale);

    // Method names are registered with the members' own capitals, so "shake" starts with a small
    // letter while "Play1" and "Play2" do not.
    registry.Register<UnlockAnimate, engine::MonoBehaviour>("UnlockAnimate")
        .Field("list", &UnlockAnimate::list)
        .Method("shake", &UnlockAnimate::shake)
        .Method("Play1", &UnlockAnimate::Play1)
        .Method("Play2", &UnlockAnimate::Play2);
}
