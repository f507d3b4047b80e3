#include "ui/widget/WidgetTypes.h"

#include "engine/assets/Resources.h"
#include "engine/ui/EventField.h"
#include "ui/tween/TweenSaver.h"
#include "ui/tween/UITBtnTrigger.h"
#include "ui/tween/UITween.h"
#include "ui/tween/UITweenList.h"
#include "ui/tween/WidgetUITween.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetButton.h"
#include "ui/widget/WidgetConflictDetect.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/WidgetManager.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

namespace {

// A group of the sequencer: its delay and the widget tweens it starts.
void DescribeTweenElement(engine::StructLayout<Velgora::Widget::UITweenList::TweenElement>& e) {
    using E = Velgora::Widget::UITweenList::TweenElement;
    e.Field("delayTime", &E::delayTime).Field("items", &E::items);
}

// The settings both tween families share by name: timing, eases, loops,
// follow-ups and the show and hide poses.
template <class T>
void AddSharedTweenFields(engine::TypeBuilder<T>& b) {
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

void RegisterNamedTween(engine::TypeRegistry& r) {
    using T = ::UITween;
    auto b = r.Register<T, engine::MonoBehaviour>("UITween");
    AddSharedTweenFields(b);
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

void RegisterWidgetTween(engine::TypeRegistry& r) {
    using T = Velgora::Widget::UITween;
    auto b = r.Register<T, engine::MonoBehaviour>("Velgora.Widget.UITween");
    AddSharedTweenFields(b);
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
    engine::AddEventField(b, "TweenStartEvent", &T::TweenStartEvent);
    engine::AddEventField(b, "TweenOverEvent", &T::TweenOverEvent);
}

void RegisterSequencer(engine::TypeRegistry& r) {
    using L = Velgora::Widget::UITweenList;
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
    r.Register<B, engine::MonoBehaviour>("Velgora.Widget.UITBtnTrigger")
        .Field("type", &B::type)
        .Field("useShow", &B::useShow)
        .Field("ids", &B::ids)
        .Method("Trigger", &B::Trigger);
}

void RegisterWidgets(engine::TypeRegistry& r) {
    using W = Velgora::Widget::Widget;
    auto w = r.Register<W, engine::MonoBehaviour>("Velgora.Widget.Widget");
    w.Field("m_id", &W::m_id)
        .Field("m_isActive", &W::m_isActive)
        .Field("m_isPool", &W::m_isPool)
        .Field("m_isDialog", &W::m_isDialog)
        .Field("m_tween", &W::m_tween)
        .Field("uiTweenList", &W::uiTweenList)
        .Method("SetShow", &W::SetShow)
        .Method("SetHide", &W::SetHide)
        .Method("DestroyWidget", &W::DestroyWidget);
    engine::AddEventField(w, "OnShow", &W::OnShow);
    engine::AddEventField(w, "OnHide", &W::OnHide);

    using C = Velgora::Widget::CompositieWidget;
    r.Register<C, W>("Velgora.Widget.CompositieWidget")
        .Field("hasInited", &C::hasInited)
        .Property("tabIds", &C::tabIds, &C::SetTabIds)
        .Property("tabButtons", &C::tabButtons, &C::SetTabButtons)
        .Property("tabWidgets", &C::tabWidgetRefs, &C::SetTabWidgetRefs)
        .Field("autoUpdateWidgets", &C::autoUpdateWidgets)
        .Method("ChangeToTopAavaiableWidget", &C::ChangeToTopAavaiableWidget)
        .Method("SortTabWidgets", &C::SortTabWidgets);

    using M = Velgora::Widget::WidgetManager;
    r.Register<M, engine::MonoBehaviour>("Velgora.Widget.WidgetManager")
        .Field("debugLog", &M::debugLog)
        .Field("m_parent", &M::m_parent)
        .Method("PopAllWidgets", &M::PopAllWidgets)
        .Method("UnWindStack", &M::UnWindStack)
        .Method("ClearNullItems", &M::ClearNullItems);

    r.Register<ThreeStateButton, engine::MonoBehaviour>("ThreeStateButton")
        .Field("_button", &ThreeStateButton::_button)
        .Field("redPoint", &ThreeStateButton::redPoint)
        .Field("selectedObj", &ThreeStateButton::selectedObj)
        .Field("choosed", &ThreeStateButton::choosed)
        .Method("SetChoosed", &ThreeStateButton::SetChoosed)
        .Method("SetResPoint", &ThreeStateButton::SetResPoint)
        .Method("SetLight", &ThreeStateButton::SetLight);

    r.Register<WidgetButton, engine::MonoBehaviour>("WidgetButton")
        .Field("togglePushAndPopClick", &WidgetButton::togglePushAndPopClick)
        .Field("actionDelayTime", &WidgetButton::actionDelayTime)
        .Field("button", &WidgetButton::button)
        .Field("widgetStateItem", &WidgetButton::widgetStateItem)
        .Field("widgetData", &WidgetButton::widgetData)
        .Method("OnButtonClickWithDelay", &WidgetButton::OnButtonClickWithDelay)
        .Method("OnButtonClick", &WidgetButton::OnButtonClick)
        .Method("OnPopClick", &WidgetButton::OnPopClick)
        .Method("OnPushClick", &WidgetButton::OnPushClick);

    r.Register<WidgetPopAndCacheButton, engine::MonoBehaviour>("WidgetPopAndCacheButton")
        .Field("button", &WidgetPopAndCacheButton::button)
        .Method("OnButtonClick", &WidgetPopAndCacheButton::OnButtonClick);

    using D = WidgetConflictDetect;
    r.Register<D, engine::MonoBehaviour>("WidgetConflictDetect")
        .Field("stateFlag", &D::stateFlag)
        .Field("preStateFlag", &D::preStateFlag)
        .Field("setActiveItems", &D::setActiveItems)
        .Field("setInverseActiveItems", &D::setInverseActiveItems)
        .Field("scaleItems", &D::scaleItems)
        .Field("availableStateScale", &D::availableStateScale)
        .Field("unAvailableStateScale", &D::unAvailableStateScale)
        .Field("positionItems", &D::positionItems)
        .Field("availableStatePosition", &D::availableStatePosition)
        .Field("unAvailableStatePosition", &D::unAvailableStatePosition)
        .Field("requireTopWidget", &D::requireTopWidget)
        .Field("conflictWidgets", &D::conflictWidgets)
        .Method("CheckState", &D::CheckState);
}

}  // namespace

void RegisterWidgetTypes(engine::TypeRegistry& registry) {
    RegisterNamedTween(registry);
    RegisterWidgetTween(registry);
    RegisterSequencer(registry);
    RegisterWidgets(registry);
    if (!engine::Resources::HasLoader(typeid(WidgetDatabase))) WidgetDatabase::RegisterLoader();
}
