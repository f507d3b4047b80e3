/*
 * Turns pointer events into a by-name show or hide: the three handlers compare type with their own
 * event, so one of them reaches Trigger.
 */
#include "ui/tween/UITBtnTrigger.h"

#include "ui/tween/WidgetUITween.h"

namespace Velgora::Widget {

void UITBtnTrigger::OnPointerClick(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnClick) Trigger();
}
void UITBtnTrigger::OnPointerUp(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnUp) Trigger();
}
void UITBtnTrigger::OnPointerDown(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnDown) Trigger();
}

void UITBtnTrigger::Trigger() {
    // Copied first, so code run by a tween can change ids without breaking the loop.
    const std::vector<std::string> names = ids;
    for (const std::string& name : names) {
        if (useShow)
            UITween::ShowTween(std::string_view(name), true);
        else
            UITween::HideTween(std::string_view(name), true);
    }
}

}  // namespace Velgora::Widget
