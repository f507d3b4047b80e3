/*
 * Asks the widget manager on each Update whether a listed widget is present and applies one of two
 * looks when the answer changes. The answer is negated on the way, so true means available; an
 * empty list or an absent manager therefore counts as available.
 */
#include "ui/widget/WidgetConflictDetect.h"

#include "engine/core/GameObject.h"
#include "ui/util/ActiveToggle.h"
#include "ui/widget/WidgetManager.h"

using Velgora::Widget::WidgetManager;
using Velgora::Widget::WidgetName;

// Leaves both flags untouched. With their defaults (stateFlag false, preStateFlag true), an
// available start gives the first CheckState nothing to apply, while a conflict makes it apply the
// unavailable look once more.
void WidgetConflictDetect::Start() {
    SetState(!CheckWidgetContainInList(conflictWidgets, requireTopWidget));
}

void WidgetConflictDetect::CheckState() {
    stateFlag = !CheckWidgetContainInList(conflictWidgets, requireTopWidget);
    if (stateFlag != preStateFlag) {
        preStateFlag = stateFlag;
        SetState(stateFlag);
    }
}

// Applies stateFlag as it stands, without asking the manager, and records it so that CheckState
// reacts only to a later difference.
void WidgetConflictDetect::SetState() {
    preStateFlag = stateFlag;
    SetState(stateFlag);
}

void WidgetConflictDetect::SetState(bool flag) {
    ToggleOjectActive(setActiveItems, flag);
    ToggleOjectActive(setInverseActiveItems, !flag);
    SetScale(flag ? availableStateScale : unAvailableStateScale);
    SetPosition(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetScale(const engine::Vector3& scale) {
    for (const auto& item : scaleItems) {
        if (item) item->SetLocalScale(scale);
    }
}

void WidgetConflictDetect::SetPosition(const engine::Vector3& anchoredPosition3D) {
    for (const auto& item : positionItems) {
        if (item) item->SetAnchoredPosition3D(anchoredPosition3D);
    }
}

bool WidgetConflictDetect::CheckAvailable() const {
    return !CheckWidgetContainInList(conflictWidgets, requireTopWidget);
}

bool WidgetConflictDetect::CheckWidgetContainInList(const std::vector<WidgetName>& ids,
                                                    bool requireTopWidget) {
    for (WidgetName id : ids) {
        if (CheckIsTargetWidgetState(id, requireTopWidget)) return true;
    }
    return false;
}

bool WidgetConflictDetect::CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget) {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) return false;
    // The top test matters even when requireTopWidget is false: it also matches the current tab of
    // a tabbed widget, which GetWidget does not search.
    return manager->CheckTopWidget(id) || (!requireTopWidget && manager->GetWidget(id));
}
