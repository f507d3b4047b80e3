/*
 * Turns a click into a push or pop on the widget manager by way of a delayed call, and copies the
 * top-of-stack state into widgetStateItem on each Update. Awake has to find the button before
 * Start adds the listener; without a button no listener is added.
 */
#include "ui/widget/WidgetButton.h"

#include "tween/Tweening.h"
#include "ui/widget/WidgetManager.h"

using Velgora::Widget::WidgetManager;

void WidgetButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
}

void WidgetButton::Start() {
    if (!button) return;
    engine::Ref<WidgetButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnButtonClickWithDelay();
    });
}

void WidgetButton::Update() {
    if (widgetStateItem) widgetStateItem->SetChoosed(CheckTopWidget(widgetData.id));
}

void WidgetButton::OnButtonClickWithDelay() {
    engine::Ref<WidgetButton> self(this);
    tween::DelayedCall(
        actionDelayTime,
        [self] {
            if (self) self->OnButtonClick();
        },
        true)
        .SetTarget(engine::Ref<engine::Object>(this));
}

// The top is tested after the delay, so the stack at that moment decides, not the stack at the
// click.
void WidgetButton::OnButtonClick() {
    if (togglePushAndPopClick && CheckTopWidget(widgetData.id))
        OnPopClick();
    else
        widgetData.Push();
}

// Pops whatever is on top. If widgetData.id is the current tab of a tabbed widget, the whole
// tabbed widget goes.
void WidgetButton::OnPopClick() {
    WidgetManager* manager = WidgetManager::Instance();
    if (manager && manager->nowStackSize() > 0) manager->Pop(true);
}

void WidgetButton::OnPushClick() {
    widgetData.Push();
}

bool WidgetButton::CheckTopWidget(Velgora::Widget::WidgetName id) {
    WidgetManager* manager = WidgetManager::Instance();
    return manager && manager->CheckTopWidget(id);
}
