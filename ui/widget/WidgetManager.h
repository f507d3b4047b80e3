#pragma once
// The per-scene stack of screens and dialogs. A push makes or re-uses a
// widget from its stored template (named by the widget database), places it
// in the canvas hierarchy, shows it and puts it on top; a pop hides the top,
// shows the one below again and destroys the popped widget unless it is kept
// for re-use. Every widget the manager made stays in a second list, from
// which pooled widgets are re-used. Bad input (an id without a row, a
// missing template, a destroyed widget) is logged and changes nothing.

#include <span>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/WidgetName.h"
#include "ui/widget/WidgetPushData.h"
#include "ui/widget/wSingleton.h"

namespace Velgora::Widget {

class CompositieWidget;

class WidgetManager : public wSingleton<WidgetManager> {
public:
    bool debugLog = false;
    engine::Ref<engine::Transform> m_parent;
    std::vector<engine::Ref<engine::CanvasScaler>> additionParent;

    Widget* Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                 bool firstChild, bool isPlayShowTween);
    Widget* Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                 bool lastInteractive, bool firstChild, bool isPlayShowTween);
    Widget* Push(const WidgetPushData* data);
    Widget* SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild);
    // Every id but the last is shown with `isPlayShowTween`; the last without
    // its show tween. None for an empty array.
    Widget* PushWidgets(bool lastActive, bool lastInteractive, bool firstChild,
                        bool isPlayShowTween, std::span<const WidgetName> ids);
    Widget* PushWidgets(bool lastActive, bool isPlayShowTween, std::span<const WidgetName> ids);
    Widget* PushWidgets(std::span<const WidgetName> ids);
    void PushWidgets(std::span<const WidgetPushData> datas);
    void PushWidgets(const std::vector<WidgetPushData>& datas);

    void Pop(bool isPlayShowTween);
    void Pop(WidgetName id, bool isPlayShowTween);
    void SetPopOver(WidgetName id);
    void PopAllWidgets();
    // Destroys every widget the manager made and empties both lists.
    void UnWindStack();
    void UpdateWidget(WidgetName name);

    Widget* GetWidget(WidgetName name);
    // 0 is the top; none outside the stack.
    Widget* GetWidget(int index);
    // None (logged) on an empty stack.
    Widget* GetTopWidget();
    bool CheckTopWidget(WidgetName id);
    bool CheckWidget(WidgetName id);
    int nowStackSize() const { return static_cast<int>(m_stack.size()); }
    void ClearNullItems();
    const WidgetData* GetWidgetData(WidgetName id);
    void ResourceLoad(WidgetName id);

    // Read-only views for inspection.
    const std::vector<engine::Ref<Widget>>& stack() const { return m_stack; }
    const std::vector<engine::Ref<Widget>>& pooledWidgets() const { return m_pooledWidgets; }

    void Awake() override;

private:
    WidgetDatabase* Database();
    engine::Transform* TopAvailableParent();
    Widget* GetPooledWidget(WidgetName name);
    // The template of the row, checked to carry a widget; none (logged).
    engine::GameObject* LoadTemplate(WidgetName id, const WidgetData& row);
    // Whether pushing `id` would give a tabbed widget; logged when not.
    bool WouldBeTabbed(WidgetName id);
    // Destroys a popped widget that is not pooled, once its hide is over.
    void Release(Widget* widget);
    void ShowWidgetBelow(bool isPlayShowTween);
    // The preamble of popping a named widget: the stacked widget, or none
    // (logged) when the stack is empty or does not hold it.
    engine::Ref<Widget> StackedWidget(WidgetName id);
    // Hides a popped widget, releases it and takes it off the stack.
    void TakeOff(engine::Ref<Widget> widget);
    static bool Dead(const engine::Ref<Widget>& w);

    std::vector<engine::Ref<Widget>> m_stack;
    std::vector<engine::Ref<Widget>> m_pooledWidgets;
    engine::Ref<WidgetDatabase> m_database;
};

}  // namespace Velgora::Widget
