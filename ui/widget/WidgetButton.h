#pragma once
// A button that pushes one configured widget, or pops it again while it is
// on top, after an optional delay counted in unscaled time; it can light a
// tab-style button while its widget is on top.

#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/WidgetPushData.h"

class WidgetButton : public engine::MonoBehaviour {
public:
    bool togglePushAndPopClick = true;
    // Seconds of unscaled time between the click and the action.
    float actionDelayTime = 0.0f;
    engine::Ref<engine::Button> button;
    engine::Ref<ThreeStateButton> widgetStateItem;
    Velgora::Widget::WidgetPushData widgetData{
        Velgora::Widget::WidgetName::None, true, false, false, false, true};

    void OnButtonClickWithDelay();
    void OnButtonClick();
    void OnPopClick();
    void OnPushClick();
    // True also when `id` is the current tab of a tabbed widget on top;
    // false when the scene has no widget manager.
    static bool CheckTopWidget(Velgora::Widget::WidgetName id);

    void Awake() override;
    void Start() override;
    void Update() override;
};
