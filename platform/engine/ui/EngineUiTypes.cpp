#include "engine/ui/EngineUiTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

void RegisterEngineUiTypes(TypeRegistry& r) {
    r.Register<RectTransform, Transform>("RectTransform")
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition,
                  &RectTransform::SetAnchoredPosition);

    r.Register<Canvas, Behaviour>("Canvas")
        .Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor);
    r.Register<CanvasScaler, Behaviour>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    r.Register<CanvasGroup, Behaviour>("CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups,
                  &CanvasGroup::SetIgnoreParentGroups);

    r.Register<Graphic, Behaviour>("Graphic")
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);

    r.Register<Selectable, Behaviour>("Selectable")
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("targetGraphic", &Selectable::targetGraphicRef, &Selectable::SetTargetGraphicRef);
    auto button = r.Register<Button, Selectable>("Button").Method("Press", &Button::Press);
    AddEventField(button, r, "onClick", &Button::onClick);
}

}  // namespace engine
