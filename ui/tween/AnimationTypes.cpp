#include "ui/tween/AnimationTypes.h"

#include "ui/tween/ButtonScaleTween.h"
#include "ui/tween/ColorImageAnimation.h"
#include "ui/tween/TransformAnimations.h"
#include "ui/tween/UiAnimation.h"
#include "ui/tween/UnlockAnimate.h"
#include "ui/tween/ValueAnimations.h"

namespace {

template <class T>
void LoopingFields(engine::TypeBuilder<T>& b) {
    b.Field("delay", &T::delay)
        .Field("duration", &T::duration)
        .Field("easeType", &T::easeType)
        .Field("loopCount", &T::loopCount)
        .Field("loopType", &T::loopType)
        .Method("StartTween", &T::StartTween)
        .Method("EndTween", &T::EndTween);
}

template <class T>
void RegisterTransformAnimation(engine::TypeRegistry& registry, const char* name) {
    auto b = registry.Register<T, engine::MonoBehaviour>(name);
    LoopingFields(b);
    b.Field("item", &T::item).Field("startValue", &T::startValue).Field("endValue", &T::endValue);
}

}  // namespace

void RegisterUiAnimationTypes(engine::TypeRegistry& registry) {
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

    RegisterTransformAnimation<AnchorPositionAnimation>(registry, "AnchorPositionAnimation");
    RegisterTransformAnimation<RotationAnimation>(registry, "RotationAnimation");
    RegisterTransformAnimation<ScaleAnimation>(registry, "ScaleAnimation");

    auto color = registry.Register<ColorAnimation, engine::MonoBehaviour>("ColorAnimation");
    LoopingFields(color);
    color.Field("item", &ColorAnimation::item)
        .Field("currentValue", &ColorAnimation::currentValue)
        .Field("startValue", &ColorAnimation::startValue)
        .Field("endValue", &ColorAnimation::endValue);

    auto text = registry.Register<TextAnimation, engine::MonoBehaviour>("TextAnimation");
    LoopingFields(text);
    text.Field("item", &TextAnimation::item)
        .Field("tipInfo", &TextAnimation::tipInfo)
        .Field("currentLength", &TextAnimation::currentLength)
        .Field("startValue", &TextAnimation::startValue)
        .Field("endValue", &TextAnimation::endValue);

    registry.Register<ColorImageAnimation, engine::MonoBehaviour>("ColorImageAnimation")
        .Field("item", &ColorImageAnimation::item)
        .Field("timeInterval", &ColorImageAnimation::timeInterval)
        .Field("timeIntervalLeft", &ColorImageAnimation::timeIntervalLeft)
        .Field("nowColorIndex", &ColorImageAnimation::nowColorIndex)
        .Field("colors", &ColorImageAnimation::colors);

    registry.Register<ButtonScaleTween, engine::MonoBehaviour>("ButtonScaleTween")
        .Field("scaleTarget", &ButtonScaleTween::scaleTarget)
        .Field("tweenTime", &ButtonScaleTween::tweenTime)
        .Field("ease", &ButtonScaleTween::ease)
        .Field("oldScale", &ButtonScaleTween::oldScale);

    registry.Register<UnlockAnimate, engine::MonoBehaviour>("UnlockAnimate")
        .Field("list", &UnlockAnimate::list)
        .Method("shake", &UnlockAnimate::shake)
        .Method("Play1", &UnlockAnimate::Play1)
        .Method("Play2", &UnlockAnimate::Play2);
}
