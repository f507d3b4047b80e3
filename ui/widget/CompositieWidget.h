#pragma once
// A widget that holds tabs, each a widget with a tab button, and shows one
// tab at a time. The widget stack pushes a tab through it; its listed widgets
// update with it every frame, after its own UpdateWidget (Widget::Refresh
// does that around the hook, so a subclass overrides UpdateWidget freely).

#include <vector>

#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/Widget.h"

namespace Velgora::Widget {

class CompositieWidget : public Widget {
public:
    struct TabWidgetElement {
        WidgetName id = WidgetName::None;
        engine::Ref<ThreeStateButton> tabButton;
        engine::Ref<Widget> tabWidget;
    };

    bool hasInited = false;
    TabWidgetElement currentElement;
    std::vector<TabWidgetElement> tabWidgets;
    std::vector<engine::Ref<Widget>> autoUpdateWidgets;

    // Each listed widget's refresh; Widget::Refresh runs it after UpdateWidget.
    void UpdateListedWidgets();
    // Prepares the tabs once: each takes its element's id, is hidden without
    // tween and its button is not chosen.
    void CheckInitTabWidgets();
    TabWidgetElement* GetTabWidget(WidgetName id);
    // Changing to an id that is no tab is logged and changes nothing.
    void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween);
    void ChangeToTopAavaiableWidget();
    void ToggleTabWidget(Widget* tabWidget, bool flag);
    void SortTabWidgets();

    void Update() override { Refresh(); }

    // The tab list as three columns, the form scene and template files use.
    std::vector<WidgetName> tabIds() const;
    void SetTabIds(std::vector<WidgetName> ids);
    std::vector<engine::Ref<ThreeStateButton>> tabButtons() const;
    void SetTabButtons(std::vector<engine::Ref<ThreeStateButton>> buttons);
    std::vector<engine::Ref<Widget>> tabWidgetRefs() const;
    void SetTabWidgetRefs(std::vector<engine::Ref<Widget>> widgets);
};

}  // namespace Velgora::Widget
