/*
 * Ties the name strings of the widget components to their C++ types, fields, accessors and methods
 * in the engine's type registry. RegisterWidgetTypes is the way in: it registers the types and
 * then makes sure that the widget database has a loader.
 */
#include "ui/widget/WidgetTypes.h"

#include "engine/assets/Resources.h"
#include "engine/ui/EventField.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetButton.h"
#include "ui/widget/WidgetConflictDetect.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/WidgetManager.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

namespace {

// The strings are what data files refer to and are independent of the identifiers beside them.
// Renaming a C++ member only needs its pointer changed here, while changing a string, even an
// oddly spelled one, cuts off the data that uses it.
void RegisterWidgets(engine::TypeRegistry& r) {
    using W = Velgora::Widget::Widget;
    // The result is kept in a variable because the two event fields below are added to it through
    // a free function instead of a chained call.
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
    // Registered with Widget as its base, not MonoBehaviour. The three tab lists are given as
    // getter and setter pairs, so they are reached through those functions and not as plain
    // members.
    r.Register<C, W>("Velgora.Widget.CompositieWidget")
        .Field("hasInited", &C::hasInited)
        .Property("tabIds", &C::tabIds, &C::SetTabIds)
        .Property("tabButtons", &C::tabButtons, &C::SetTabButtons)
        .Property("tabWidgets", &C::tabWidgetRefs, &C::SetTabWidgetRefs)
        .Field("autoUpdateWidgets", &C::autoUpdateWidgets)
        .Method("ChangeToTopAavaiableWidget", &C::ChangeToTopAavaiableWidget)
        .Method("SortTabWidgets", &C::SortTabWidgets);

    using M = Velgora::Widget::WidgetManager;
    // The stack, the pooled list and the database stay unregistered, so they exist only at run
    // time. The methods listed take no arguments and have no overloads; Push and Pop are
    // overloaded, so their address would need a cast to pick one.
    r.Register<M, engine::MonoBehaviour>("Velgora.Widget.WidgetManager")
        .Field("debugLog", &M::debugLog)
        .Field("m_parent", &M::m_parent)
        .Method("PopAllWidgets", &M::PopAllWidgets)
        .Method("UnWindStack", &M::UnWindStack)
        .Method("ClearNullItems", &M::ClearNullItems);

    // This type and the ones after it live in the global namespace, so their names carry no
    // "Velgora.Widget." prefix.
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

    // The cache is static and is not listed, so component data holds just the button. Start
    // already adds a click listener that does the same as OnButtonClick; binding this method to
    // the same button as well would run the switch twice for one press.
    r.Register<WidgetPopAndCacheButton, engine::MonoBehaviour>("WidgetPopAndCacheButton")
        .Field("button", &WidgetPopAndCacheButton::button)
        .Method("OnButtonClick", &WidgetPopAndCacheButton::OnButtonClick);

    using D = WidgetConflictDetect;
    // The alias only shortens the member pointers; the registered name is still the full type
    // name.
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

// The types go into whichever registry is passed in, on each call. The loader is kept by
// engine::Resources and not by that registry, so it is added only when none is present: a second
// call with a fresh registry fills in the types again and leaves the existing loader in place.
void RegisterWidgetTypes(engine::TypeRegistry& registry) {
    RegisterWidgets(registry);
    if (!engine::Resources::HasLoader(typeid(WidgetDatabase))) WidgetDatabase::RegisterLoader();
}
