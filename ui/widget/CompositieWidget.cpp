/*
 * Keeps a list of tabs and the element now shown, and switches between them by id.
 * CheckInitTabWidgets runs at the start of ChangeToWidget and ToggleTabWidget, so ids are assigned
 * before a tab is looked up or shown. ChangeToWidget does the switching, and ToggleTabWidget falls
 * back on it through ChangeToTopAavaiableWidget when the shown tab is switched off. List order
 * decides that fallback, which is where SortTabWidgets matters.
 */
#include "ui/widget/CompositieWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "ui/util/ActiveToggle.h"
#include "ui/widget/WidgetTexts.h"

namespace Velgora::Widget {

void CompositieWidget::UpdateListedWidgets() {
    // Iterates over a copy, so a Refresh that edits autoUpdateWidgets cannot invalidate the loop.
    const std::vector<engine::Ref<Widget>> list = autoUpdateWidgets;
    for (const auto& w : list) {
        // Itself in its own list would update for ever.
        if (w && w.Get() != this) w->Refresh();
    }
}

void CompositieWidget::CheckInitTabWidgets() {
    if (hasInited) return;
    // Set before the loop, so a nested call made while the tabs are being hidden returns at once.
    hasInited = true;
    for (TabWidgetElement& element : tabWidgets) {
        if (element.tabWidget) {
            element.tabWidget->Id(element.id);
            element.tabWidget->SetHide();
        }
        if (element.tabButton) element.tabButton->SetChoosed(false);
    }
}

// With duplicate ids the first element wins. The pointer refers into tabWidgets, so a resize can
// leave it dangling and a sort can put another tab behind it.
CompositieWidget::TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) {
    for (TabWidgetElement& element : tabWidgets) {
        if (element.id == id) return &element;
    }
    return nullptr;
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
    CheckInitTabWidgets();
    if (currentElement.tabWidget && currentElement.id == id) return;
    TabWidgetElement* found = GetTabWidget(id);
    if (!found) {
        engine::Debug::LogError(GetName() + kNotInTabs + Velgora::Widget::ToString(id) + " -> " +
                                engine::text::ToString(engine::Time::time()));
        return;
    }
    // Copied, because Hide and Show run widget code that could change tabWidgets and invalidate
    // `found`.
    const TabWidgetElement next = *found;
    if (currentElement.tabWidget) {
        currentElement.tabWidget->Hide(isPlayHideTween);
        if (currentElement.tabButton) currentElement.tabButton->SetChoosed(false);
    }
    if (next.tabButton) next.tabButton->SetChoosed(true);
    if (next.tabWidget) {
        next.tabWidget->transform()->SetAsLastSibling();
        next.tabWidget->Show(isPlayShowTween);
    }
    // Updated last, so during Hide and Show currentElement still describes the previous tab.
    currentElement = next;
}

// Takes the first tab in list order whose button is active itself; if there is none, the current
// tab stays.
void CompositieWidget::ChangeToTopAavaiableWidget() {
    for (const TabWidgetElement& element : tabWidgets) {
        if (element.tabButton && element.tabButton->gameObject()->activeSelf()) {
            ChangeToWidget(element.id, true, true);
            return;
        }
    }
}

void CompositieWidget::ToggleTabWidget(Widget* tabWidget, bool flag) {
    CheckInitTabWidgets();
    if (!tabWidget) return;
    TabWidgetElement* element = GetTabWidget(tabWidget->Id());
    if (!element) {
        engine::Debug::LogError(GetName() + kNotInTabs +
                                Velgora::Widget::ToString(tabWidget->Id()));
        return;
    }
    // The button is toggled before the fallback below, which chooses by button state and so can
    // pass over a tab that was just switched off.
    if (element->tabButton) ToggleOjectActive(element->tabButton->gameObject(), flag);
    if (!flag && currentElement.tabWidget.Get() == tabWidget) ChangeToTopAavaiableWidget();
}

void CompositieWidget::SortTabWidgets() {
    auto sibling = [](const TabWidgetElement& e) {
        // A tab without a button counts as index 0 and sorts to the front; the order among equal
        // indices is unspecified.
        return e.tabButton ? e.tabButton->transform()->GetSiblingIndex() : 0;
    };
    std::sort(tabWidgets.begin(), tabWidgets.end(),
              [&](const TabWidgetElement& a, const TabWidgetElement& b) {
                  return sibling(a) < sibling(b);
              });
}

// --- columns -------------------------------------------------------------------

std::vector<WidgetName> CompositieWidget::tabIds() const {
    std::vector<WidgetName> out;
    for (const auto& e : tabWidgets) out.push_back(e.id);
    return out;
}
void CompositieWidget::SetTabIds(std::vector<WidgetName> ids) {
    // Grows the list but never shrinks it, so the three columns can be set in any order. Three ids
    // followed by two buttons leave the third tab with its id and its button unchanged.
    if (tabWidgets.size() < ids.size()) tabWidgets.resize(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) tabWidgets[i].id = ids[i];
}
std::vector<engine::Ref<ThreeStateButton>> CompositieWidget::tabButtons() const {
    std::vector<engine::Ref<ThreeStateButton>> out;
    for (const auto& e : tabWidgets) out.push_back(e.tabButton);
    return out;
}
void CompositieWidget::SetTabButtons(std::vector<engine::Ref<ThreeStateButton>> buttons) {
    if (tabWidgets.size() < buttons.size()) tabWidgets.resize(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) tabWidgets[i].tabButton = buttons[i];
}
std::vector<engine::Ref<Widget>> CompositieWidget::tabWidgetRefs() const {
    std::vector<engine::Ref<Widget>> out;
    for (const auto& e : tabWidgets) out.push_back(e.tabWidget);
    return out;
}
void CompositieWidget::SetTabWidgetRefs(std::vector<engine::Ref<Widget>> widgets) {
    if (tabWidgets.size() < widgets.size()) tabWidgets.resize(widgets.size());
    for (size_t i = 0; i < widgets.size(); ++i) tabWidgets[i].tabWidget = widgets[i];
}

}  // namespace Velgora::Widget
