/*
 * Carries a click through the time guard into OnBackAction, which takes the first step that
 * applies: cached widgets, then the widget stack, then the back scene. NeedBackButton asks about
 * the same three sources, and Update uses its answer to show or hide the button and to switch the
 * conflicting items the opposite way.
 */
#include "game/menus/MainBackButton.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/flow/ChangeScene.h"
#include "game/garage/UnlockTypePanel.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "ui/widget/WidgetManager.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

using Velgora::Widget::WidgetManager;

void MainBackButton::Reset() {
    backButton = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void MainBackButton::Awake() {
    // A button wired in the scene is kept; only an empty reference is filled.
    if (!backButton) Reset();
}

void MainBackButton::Start() {
    lastClickTime = -1.0f;
    if (engine::Button* button = backButton.Get()) {
        // The listener holds a reference instead of a bare pointer, so a click after this
        // component is gone does nothing.
        const engine::Ref<MainBackButton> self(this);
        listener_ = button->onClick.AddListener([self] {
            if (MainBackButton* b = self.Get()) b->OnBackClick();
        });
        // backButton is public and may be changed later, so OnDestroy needs the button that really
        // got the listener.
        listenedButton_ = backButton;
    }
}

void MainBackButton::OnDestroy() {
    if (engine::Button* button = listenedButton_.Get()) button->onClick.RemoveListener(listener_);
}

void MainBackButton::OnBackClick() {
    const float now = engine::Time::realtimeSinceStartup();
    // An ignored click does not move lastClickTime. With an interval of 1.0 and a click at 10.0,
    // one at 10.6 is dropped and one at 11.0 passes.
    if (now - lastClickTime < clickMinInterval) {
        engine::Debug::LogError("Ignore Double Click");
        return;
    }
    lastClickTime = now;
    OnBackAction(this, backSceneName);
}

bool MainBackButton::NeedBackButton(const std::string& backSceneName) {
    WidgetManager* widgets = WidgetManager::Instance();
    // Done before the stack size is read, so the count is taken after the clearing.
    if (widgets) widgets->ClearNullItems();
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) return true;
    if (widgets && widgets->nowStackSize() > 0) return true;
    return !backSceneName.empty();
}

bool MainBackButton::OnBackAction(engine::Object* aSender, const std::string& backSceneName) {
    bool result = false;
    WidgetManager* widgets = WidgetManager::Instance();
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) {
        WidgetPopAndCacheButton::PushCacheWidgets();
        result = true;
    } else if (!widgets || widgets->nowStackSize() == 0) {
        if (!backSceneName.empty()) {
            ChangeScene::StartChange(backSceneName, 2.0f);
            result = true;
        }
    } else {
        widgets->Pop(true);
        result = true;
    }
    // Posted on every path, also when nothing was closed and no scene change began.
    notify::NotificationCenter::DefaultCenter().PostNotification(aSender, notify::names::SetAllUnchoosed);
    return result;
}

void MainBackButton::Update() {
    if (!checkifNeedItem) return;
    const bool need = NeedBackButton(backSceneName);
    if (engine::Button* button = backButton.Get()) {
        engine::Transform* t = button->gameObject()->transform();
        // Hidden by zero scale with the object left active. Reset takes the button from this same
        // object, and deactivating that would stop the Update that has to show it again.
        const engine::Vector3 scale = need ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0);
        if (t->localScale() != scale) t->SetLocalScale(scale);
    }
    UnlockTypePanel::ToggleOjectActive(conflitItems, !need);
}
