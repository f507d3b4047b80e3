/*
 * Switches between recording the widget stack and replaying it, choosing by whether the static
 * cache is empty. Recording reads each top widget's state before popping it and keeps the records
 * bottom first, the order in which replaying must push them.
 */
#include "ui/widget/WidgetPopAndCacheButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "ui/widget/WidgetManager.h"
#include "ui/widget/WidgetTexts.h"

using Velgora::Widget::Widget;
using Velgora::Widget::WidgetManager;
using Velgora::Widget::WidgetPushData;

void WidgetPopAndCacheButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
}

void WidgetPopAndCacheButton::Start() {
    if (!button) return;
    // The listener captures nothing and uses only static members, so it holds no pointer to this
    // component.
    button->onClick.AddListener([] {
        if (cacheWidgetCount() > 0)
            CheckPushCacheWidgets(true);
        else
            CacheWidgets();
    });
}

void WidgetPopAndCacheButton::OnButtonClick() {
    if (cacheWidgetCount() > 0)
        CheckPushCacheWidgets(true);
    else
        CacheWidgets();
}

void WidgetPopAndCacheButton::CacheWidgets() {
    if (!cacheWidgets.empty()) engine::Debug::LogError(Velgora::Widget::kAlreadyCached);
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) return;
    std::vector<WidgetPushData> taken;
    // Destroyed entries are dropped before each size check, so index 0 is read only while the
    // cleaned stack still holds something. The loop ends because Pop shortens the stack.
    for (manager->ClearNullItems(); manager->nowStackSize() > 0; manager->ClearNullItems()) {
        Widget* top = manager->GetWidget(0);
        Widget* below = manager->GetWidget(1);
        WidgetPushData record;
        record.id = top->Id();
        record.isPlayHideTween = false;
        record.lastActive = true;
        engine::CanvasGroup* group = below ? below->GetComponent<engine::CanvasGroup>() : nullptr;
        // Read before the pop, which shows the widget below again. With nothing below, or no
        // CanvasGroup on it, this is false.
        record.lastInteractive = group && group->interactable();
        record.firstChild = top->transform()->GetSiblingIndex() == 0;
        record.isPlayShowTween = true;
        // Widgets come off top first, so inserting at the front turns the order round: popping C,
        // B, A leaves A, B, C.
        taken.insert(taken.begin(), record);
        manager->Pop(false);
    }
    cacheWidgets.insert(cacheWidgets.begin(), taken.begin(), taken.end());
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
    WidgetManager* manager = WidgetManager::Instance();
    // Worked out before the push, which empties the cache and fills the stack.
    const bool result = !cacheWidgets.empty() && manager && manager->nowStackSize() == 0;
    if (pushCache) PushCacheWidgets();
    return result;
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) {
        engine::Debug::LogError(Velgora::Widget::kNoManager + std::string("the cached widgets"));
        return;
    }
    // The records leave the cache before any push runs, so the cache already reads as empty
    // meanwhile. Without a manager the return above keeps them for a later try.
    const std::vector<WidgetPushData> records = std::move(cacheWidgets);
    cacheWidgets.clear();
    manager->PushWidgets(records);
}
