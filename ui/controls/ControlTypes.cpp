/*
 * Tells the type registry the names under which the UI controls, their fields and their methods
 * can be reached. RegisterUiControlTypes is the entry point: it runs the three groups of
 * UiControlRegistrar, then the functions that some controls bring along in their own files. Each
 * registration is a chain that pairs a string with a member pointer. The strings are what data
 * files refer to, so renaming a C++ member is harmless while its string stays, but changing a
 * string cuts off the files that use it.
 */
#include "ui/controls/ControlTypes.h"

#include "engine/ui/EventField.h"

#include "ui/controls/ButtonSound.h"
#include "ui/controls/ChangeText.h"
#include "ui/controls/ChangeTips.h"
#include "ui/controls/ContentScrollAnimation.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownItemElement.h"
#include "ui/controls/ImageSlot.h"
#include "ui/controls/ONOFF.h"
#include "ui/controls/PagePoint1.h"
#include "ui/controls/PageSelect.h"
#include "ui/controls/ScrollRectAdjust.h"
#include "ui/controls/ScrollableText.h"
#include "ui/controls/ScrollbarAdjust.h"

// Reads private fields of the types it registers, as their friend.
struct UiControlRegistrar {
    // The registrations are static members of one struct, so a single friend declaration in a
    // control's class opens its private fields to them.
    static void DropDown(engine::TypeRegistry& registry);
    static void ScrollHelpers(engine::TypeRegistry& registry);
    static void GaugeAndPages(engine::TypeRegistry& registry);
};

// Covers the drop-down and its entries. Values the drop-down works out for itself, such as offset
// and interval, are left out because UpdateSizeInfo computes them again.
void UiControlRegistrar::DropDown(engine::TypeRegistry& registry) {
    auto element =
        registry.Register<DropDownItemElement, engine::MonoBehaviour>("DropDownItemElement");
    // Event fields go through a free function that takes the registration object, so the object is
    // kept in a variable instead of being used up in one chain.
    engine::AddEventField(element, "toggleEvent", &DropDownItemElement::toggleEvent);
    // Toggle needs the cast because a bare &DropDownItemElement::Toggle would not say which
    // overload is meant; the cast picks the one without arguments.
    element.Field("checkImage", &DropDownItemElement::checkImage)
        .Field("elementText", &DropDownItemElement::elementText)
        .Field("_isOn", &DropDownItemElement::_isOn)
        .Method("Toggle",
                static_cast<void (DropDownItemElement::*)()>(&DropDownItemElement::Toggle))
        .Method("SetToggleWithoutEvent", &DropDownItemElement::SetToggleWithoutEvent);
    using D = DropDownItem;
    auto drop = registry.Register<D, engine::MonoBehaviour>("DropDownItem");
    engine::AddEventField(drop, "ValueChangeEvent", &D::ValueChangeEvent);
    // Some of these values steer the first Init. A preAlignSizeValue equal to the header's cross
    // size makes CheckAlignElementSize skip its work, and foldFlag decides the scale from which
    // the menu starts to fold. A foldScale from a file lasts only until UpdateSizeInfo, which sets
    // it from the direction.
    drop.Field("alignElementWithContent", &D::alignElementWithContent)
        .Field("preAlignSizeValue", &D::preAlignSizeValue)
        .Field("AutoInit", &D::AutoInit)
        .Field("autoInitDelayTime", &D::autoInitDelayTime)
        .Field("foldFlag", &D::foldFlag)
        .Field("foldScale", &D::foldScale)
        .Field("unfoldScale", &D::unfoldScale)
        .Field("direction", &D::direction)
        .Field("foldArrowRotation", &D::foldArrowRotation)
        .Field("unfoldArrowRotation", &D::unfoldArrowRotation)
        .Field("foldArrowFlag", &D::foldArrowFlag)
        .Field("selectValue", &D::selectValue)
        .Field("itemPrefab", &D::itemPrefab)
        .Field("itemButtonRoot", &D::itemButtonRoot)
        .Field("menuBgMask", &D::menuBgMask)
        .Field("_menuRoot", &D::_menuRoot)
        .Property("itemList", &D::ItemListValues, &D::SetItemListValues)
        .Field("itemButtons", &D::itemButtons)
        .Method("Init", static_cast<void (D::*)()>(&D::Init))
        .Method("ToggleFold", static_cast<void (D::*)()>(&D::ToggleFold))
        .Method("ToggleFold", static_cast<void (D::*)(bool)>(&D::ToggleFold))
        .Method("OnElementToggle", &D::OnElementToggle)
        .Method("SetSortOrder", &D::SetSortOrder)
        .Method("UpdateSizeInfo", static_cast<void (D::*)()>(&D::UpdateSizeInfo));
}

// The fields hold settings and references to other scene objects, while the methods are registered
// so that they can be called by name.
void UiControlRegistrar::ScrollHelpers(engine::TypeRegistry& registry) {
    using S = ScrollRectAdjust;
    auto scroll = registry.Register<S, engine::MonoBehaviour>("ScrollRectAdjust");
    // Added before the plain fields, through the same variable, as for the drop-down's events.
    engine::AddEventField(scroll, "requestMoreContensEvent", &S::requestMoreContensEvent);
    scroll.Field("scrollRect", &S::scrollRect)
        .Field("scrollRectRectTransform", &S::scrollRectRectTransform)
        .Field("contentRectTransform", &S::contentRectTransform)
        .Field("inOutRangeState", &S::inOutRangeState)
        .Field("minOutRangeDuration", &S::minOutRangeDuration)
        .Field("minOutRangeOffset", &S::minOutRangeOffset)
        .Field("autoHideFadeTime", &S::autoHideFadeTime)
        .Field("autoHideScrollInterval", &S::autoHideScrollInterval)
        .Field("autoHideScrollbarCanvasGroup", &S::autoHideScrollbarCanvasGroup)
        .Method("InvokeRequestMoreContensEvent", &S::InvokeRequestMoreContensEvent)
        .Method("ResetAutoHideTimeLeft", &S::ResetAutoHideTimeLeft);
    using B = ScrollbarAdjust;
    // Has no event field to add, so the chain can start directly on the result of Register.
    registry.Register<B, engine::MonoBehaviour>("ScrollbarAdjust")
        .Field("scrollbar", &B::scrollbar)
        .Field("scrollBarRect", &B::scrollBarRect)
        .Field("handle", &B::handle)
        .Field("targetCloneHandle", &B::targetCloneHandle)
        .Field("targetAnchorPosition", &B::targetAnchorPosition)
        .Field("expandArea", &B::expandArea)
        .Field("expandScrollBarAreaValue", &B::expandScrollBarAreaValue)
        .Field("drag", &B::drag)
        .Method("ClampHandle", &B::ClampHandle);
}

// Groups the image gauge, the page controls and two small helpers. None of them has an event
// field, so each is a single chain.
void UiControlRegistrar::GaugeAndPages(engine::TypeRegistry& registry) {
    using G = ImageSlot;
    // Running values such as currentPercent are registered beside the settings, so a file can give
    // the gauge's state as well as its look.
    registry.Register<G, engine::MonoBehaviour>("ImageSlot")
        .Field("head", &G::head)
        .Field("middle", &G::middle)
        .Field("trail", &G::trail)
        .Field("onlyShowPercent", &G::onlyShowPercent)
        .Field("onlyShowTotal", &G::onlyShowTotal)
        .Field("onlyShowCurrent", &G::onlyShowCurrent)
        .Field("text", &G::text)
        .Field("strFormat", &G::strFormat)
        .Field("maxSlot", &G::maxSlot)
        .Field("targetSlot", &G::targetSlot)
        .Field("currentSlot", &G::currentSlot)
        .Field("currentImage", &G::currentImage)
        .Field("currentTargetImage", &G::currentTargetImage)
        .Field("targetMaxImage", &G::targetMaxImage)
        .Field("colorChangeImage", &G::colorChangeImage)
        .Field("normalColor", &G::normalColor)
        .Field("warningColor", &G::warningColor)
        .Field("targetPercent", &G::targetPercent)
        .Field("currentPercent", &G::currentPercent)
        .Field("targetPoleImage", &G::targetPoleImage)
        .Field("currentPoleImage", &G::currentPoleImage)
        .Field("targetPoleStartLocalPosition", &G::targetPoleStartLocalPosition)
        .Field("targetPoleEndLocalPosition", &G::targetPoleEndLocalPosition)
        .Field("rotationPointer", &G::rotationPointer)
        .Field("targetRotationPointerStartRotation", &G::targetRotationPointerStartRotation)
        .Field("targetRotationPointerEndRotation", &G::targetRotationPointerEndRotation)
        .Field("warningImage", &G::warningImage)
        .Field("warningTimeLeft", &G::warningTimeLeft)
        .Field("warningTween", &G::warningTween)
        .Field("warningFillValue", &G::warningFillValue)
        .Field("maxDelataSpeed", &G::maxDelataSpeed)
        .Field("upFillTweening", &G::upFillTweening)
        .Field("downFillTweening", &G::downFillTweening);
    registry.Register<PageSelect, engine::MonoBehaviour>("PageSelect")
        .Field("nowPage", &PageSelect::nowPage)
        .Field("maxPage", &PageSelect::maxPage);
    // Creat is registered under exactly this spelling, and a call by name has to use it too.
    registry.Register<PagePoint1, engine::MonoBehaviour>("PagePoint1")
        .Field("choosePoint", &PagePoint1::choosePoint)
        .Field("noChoosePoint", &PagePoint1::noChoosePoint)
        .Field("points", &PagePoint1::points)
        .Field("xDistance", &PagePoint1::xDistance)
        .Field("yDistance", &PagePoint1::yDistance)
        .Field("positionOffset", &PagePoint1::positionOffset)
        .Field("selector", &PagePoint1::selector)
        .Field("freashPositionInRuntime", &PagePoint1::freashPositionInRuntime)
        .Method("Creat", &PagePoint1::Creat);
    // Only the clip is registered: the audio source is created in Start and has no place in a
    // file.
    registry.Register<ButtonSound, engine::MonoBehaviour>("ButtonSound")
        .Field("click", &ButtonSound::click);
    registry.Register<ONOFF, engine::MonoBehaviour>("ONOFF")
        .Field("on", &ONOFF::on)
        .Field("off", &ONOFF::off);
}

// The types registered by the three groups all name engine::MonoBehaviour as their base, so none
// of the groups has to run before another for the sake of a base class.
void RegisterUiControlTypes(engine::TypeRegistry& registry) {
    UiControlRegistrar::DropDown(registry);
    UiControlRegistrar::ScrollHelpers(registry);
    UiControlRegistrar::GaugeAndPages(registry);
    // From here on the controls register themselves in their own files. A new control needs either
    // such a call here or a chain in one of the groups above; without one its name stays unknown
    // to the registry.
    RegisterScrollableTextType(registry);
    RegisterContentScrollAnimationType(registry);
    RegisterChangeTextType(registry);
    RegisterChangeTipsType(registry);
}
