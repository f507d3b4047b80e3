/*
 * Publishes the UI component classes to a TypeRegistry, each under a text name with its base class
 * and members. RegisterEngineUiTypes is the entry point: it registers the rect transform and
 * canvas types itself, then passes the same registry to helpers for graphics, layout and controls.
 * A Property pairs a getter with a setter, so a write through it runs the setter's checks and side
 * effects, while a Field points straight at a data member. Events are added separately through
 * AddEventField. A base class registered here comes ahead of the classes derived from it.
 */
#include "engine/ui/EngineUiTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventField.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// nlohmann::json finds this pair of functions by argument-dependent lookup. Offsets of 1, 2, 3 and
// 4 become an object with left 1, right 2, top 3 and bottom 4; the braces make an object rather
// than an array because every element is a pair that begins with a string.
inline void to_json(nlohmann::json& j, const RectOffset& r) {
    j = {{"left", r.left}, {"right", r.right}, {"top", r.top}, {"bottom", r.bottom}};
}
// The positions 0 to 3 follow the order in which to_json lists the sides. Name, position and
// member have to stay in step on each line, since a swapped pair would still compile.
inline void from_json(const nlohmann::json& j, RectOffset& r) {
    detail::ReadChannel(j, "left", 0, r.left);
    detail::ReadChannel(j, "right", 1, r.right);
    detail::ReadChannel(j, "top", 2, r.top);
    detail::ReadChannel(j, "bottom", 3, r.bottom);
}

namespace {

// Registers the layout classes from the general to the specific, so members shared by several
// groups are listed once on the class that owns them.
void RegisterLayout(TypeRegistry& r) {
    r.Register<LayoutElement, Behaviour>("LayoutElement")
        .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth,
                  &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight,
                  &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight,
                  &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority,
                  &LayoutElement::SetLayoutPriority);
    // Bound through setters because they mark the layout for a rebuild when the mode really
    // changes; a direct write to the member would leave the old size standing.
    r.Register<ContentSizeFitter, Behaviour>("ContentSizeFitter")
        .Property("horizontalFit", &ContentSizeFitter::horizontalFit,
                  &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::verticalFit,
                  &ContentSizeFitter::SetVerticalFit);
    // Padding and alignment are listed here only, and the horizontal, vertical and grid groups
    // name this class as a direct or indirect base.
    r.Register<LayoutGroup, Behaviour>("LayoutGroup")
        .Property("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
    using HV = HorizontalOrVerticalLayoutGroup;
    // An intermediate class with its own entry, so that the row and column groups below can name
    // it as their base.
    r.Register<HV, LayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Property("spacing", &HV::spacing, &HV::SetSpacing)
        .Property("childForceExpandWidth", &HV::childForceExpandWidth,
                  &HV::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &HV::childForceExpandHeight,
                  &HV::SetChildForceExpandHeight)
        .Property("childControlWidth", &HV::childControlWidth, &HV::SetChildControlWidth)
        .Property("childControlHeight", &HV::childControlHeight, &HV::SetChildControlHeight);
    // This class and the vertical one list no members of their own; their entries supply the name
    // and the link to the shared base.
    r.Register<HorizontalLayoutGroup, HV>("HorizontalLayoutGroup");
    r.Register<VerticalLayoutGroup, HV>("VerticalLayoutGroup");
    // Derives from LayoutGroup directly and not from HV, so it has to list a spacing of its own.
    r.Register<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .Property("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::SetStartAxis)
        .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
        .Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::constraintCount,
                  &GridLayoutGroup::SetConstraintCount);
}

// Registers what is drawn, and the effects that go with it. Color and raycastTarget are listed on
// Graphic and not repeated for Image, RawImage and Text.
void RegisterGraphics(TypeRegistry& r) {
    r.Register<Graphic, Behaviour>("Graphic")
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
    // The registered name and the C++ accessor need not match: "sprite" is bound to spriteRef and
    // SetSpriteRef. Renaming a C++ member therefore leaves the registered name as it was, and the
    // two have to be changed separately.
    r.Register<Image, Graphic>("Image")
        .Property("sprite", &Image::spriteRef, &Image::SetSpriteRef)
        .Property("type", &Image::type, &Image::SetType)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Method("SetNativeSize", &Image::SetNativeSize);
    r.Register<RawImage, Graphic>("RawImage")
        .Property("texture", &RawImage::textureRef, &RawImage::SetTextureRef)
        .Property("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);
    r.Register<Text, Graphic>("Text")
        .Property("text", &Text::text, &Text::SetText)
        .Property("font", &Text::font, &Text::SetFont)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit,
                  &Text::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow);
    // Shadow is a Behaviour and not a Graphic, so it carries its own effectColor. Its members are
    // plain Fields, so a write through them runs no setter of Shadow.
    r.Register<Shadow, Behaviour>("Shadow")
        .Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
    r.Register<Outline, Shadow>("Outline");
}

// Registers the controls that react to input, along with ToggleGroup and EventSystem. Where a
// control has events, the result of the Register chain is kept in a variable, because
// AddEventField is a free function that takes it as an argument and cannot be part of the chain.
void RegisterControls(TypeRegistry& r) {
    // Comes first because Button, Toggle, Slider, Scrollbar and InputField name it as their base;
    // interactable and targetGraphic are listed only here.
    r.Register<Selectable, Behaviour>("Selectable")
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("targetGraphic", &Selectable::targetGraphicRef, &Selectable::SetTargetGraphicRef);
    // Press tests that the button is active and interactable before it raises onClick, so a call
    // by name obeys the same conditions as a pointer click.
    auto button = r.Register<Button, Selectable>("Button").Method("Press", &Button::Press);
    AddEventField(button, "onClick", &Button::onClick);

    // Unlike the value of Slider and Scrollbar, isOn is bound to the ordinary setter, SetIsOn.
    auto toggle = r.Register<Toggle, Selectable>("Toggle")
                      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
                      .Property("group", &Toggle::groupRef, &Toggle::SetGroupRef)
                      .Property("graphic", &Toggle::graphicRef, &Toggle::SetGraphicRef);
    AddEventField(toggle, "onValueChanged", &Toggle::onValueChanged);
    r.Register<ToggleGroup, Behaviour>("ToggleGroup")
        .Property("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);

    // The value can be changed in two ways: writing the property goes through
    // SetValueWithoutNotify, while SetValue is offered as a method to be called by name. Swapping
    // the two setters would change what a plain property write does.
    auto slider = r.Register<Slider, Selectable>("Slider")
                      .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
                      .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
                      .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
                      .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
                      .Property("direction", &Slider::direction, &Slider::SetDirection)
                      .Property("fillRect", &Slider::fillRectRef, &Slider::SetFillRectRef)
                      .Property("handleRect", &Slider::handleRectRef, &Slider::SetHandleRectRef)
                      .Method("SetValue", &Slider::SetValue);
    AddEventField(slider, "onValueChanged", &Slider::onValueChanged);

    // Follows the slider's pattern, with SetValueWithoutNotify behind the property and SetValue as
    // the method.
    auto bar =
        r.Register<Scrollbar, Selectable>("Scrollbar")
            .Property("value", &Scrollbar::value, &Scrollbar::SetValueWithoutNotify)
            .Property("size", &Scrollbar::size, &Scrollbar::SetSize)
            .Property("numberOfSteps", &Scrollbar::numberOfSteps, &Scrollbar::SetNumberOfSteps)
            .Property("direction", &Scrollbar::direction, &Scrollbar::SetDirection)
            .Property("handleRect", &Scrollbar::handleRectRef, &Scrollbar::SetHandleRectRef)
            .Method("SetValue", &Scrollbar::SetValue);
    AddEventField(bar, "onValueChanged", &Scrollbar::onValueChanged);

    // A Behaviour rather than a Selectable, so it has no interactable or targetGraphic entry.
    // Links to other objects go through setters, while the movement settings are Fields written
    // directly.
    auto scroll =
        r.Register<ScrollRect, Behaviour>("ScrollRect")
            .Property("content", &ScrollRect::contentRef, &ScrollRect::SetContentRef)
            .Property("viewport", &ScrollRect::viewportRef, &ScrollRect::SetViewportRef)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("movementType", &ScrollRect::movementType)
            .Field("elasticity", &ScrollRect::elasticity)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate)
            .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
            .Property("horizontalScrollbar", &ScrollRect::horizontalScrollbarRef,
                      &ScrollRect::SetHorizontalScrollbarRef)
            .Property("verticalScrollbar", &ScrollRect::verticalScrollbarRef,
                      &ScrollRect::SetVerticalScrollbarRef)
            .Method("StopMovement", &ScrollRect::StopMovement)
            .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
            .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    AddEventField(scroll, "onValueChanged", &ScrollRect::onValueChanged);

    // The text property uses SetTextWithoutNotify, in line with the values of Slider and
    // Scrollbar, but no notifying setter is offered as a method here.
    auto input =
        r.Register<InputField, Selectable>("InputField")
            .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
            .Property("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit)
            .Property("contentType", &InputField::contentType, &InputField::SetContentType)
            .Property("lineType", &InputField::lineType, &InputField::SetLineType)
            .Property("textComponent", &InputField::textComponentRef,
                      &InputField::SetTextComponentRef)
            .Property("placeholder", &InputField::placeholderRef, &InputField::SetPlaceholderRef)
            .Method("ActivateInputField", &InputField::ActivateInputField)
            .Method("DeactivateInputField", &InputField::DeactivateInputField);
    // Two events share the one registration, each added by its own call with its own name.
    AddEventField(input, "onValueChanged", &InputField::onValueChanged);
    AddEventField(input, "onEndEdit", &InputField::onEndEdit);

    r.Register<EventSystem, Behaviour>("EventSystem")
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace

void RegisterEngineUiTypes(TypeRegistry& r) {
    // The one type here based on Transform; the other components derive from Behaviour, directly
    // or through a class registered in this code.
    r.Register<RectTransform, Transform>("RectTransform")
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition,
                  &RectTransform::SetAnchoredPosition);

    // SetRenderMode and SetScaleFactor refit the root rect, and that refit returns early while the
    // canvas has no object, so these two may be written before it is attached. The sorting and
    // pixels-per-unit setters only store their value.
    r.Register<Canvas, Behaviour>("Canvas")
        .Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit,
                  &Canvas::SetReferencePixelsPerUnit);
    // Plain Fields suffice because the canvas reads them afresh in each UpdateRootRect; a write
    // shows at the next such call. On a screen-space root with an enabled scaler, the scaler's
    // referencePixelsPerUnit and computed factor replace the values written to the Canvas
    // properties of similar name.
    r.Register<CanvasScaler, Behaviour>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI)
        .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    // Writing alpha passes through the clamp in SetAlpha: 1.5 is stored as 1 and NaN as 0. The
    // other setters just store the flag, which the static queries read on their next walk.
    r.Register<CanvasGroup, Behaviour>("CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups,
                  &CanvasGroup::SetIgnoreParentGroups);

    // No class in one helper names a base registered in another, so these calls may change places
    // without putting a derived class ahead of its base. A new class that breaks this would tie
    // the order down.
    RegisterGraphics(r);
    RegisterLayout(r);
    RegisterControls(r);
}

}  // namespace engine
