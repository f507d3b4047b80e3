/*
 * Runs the show and hide cycle that widgets share: raise the event, then drive the own tween and
 * the listed ones around switching the object. Handlers can destroy the widget midway, so Show and
 * Hide hold a reference to the widget and test it before going on. m_isActive changes at the end
 * of either call, so it can be false while a hide tween still keeps the object on screen.
 */
#include "ui/widget/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/log/Debug.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/WidgetTexts.h"

namespace Velgora::Widget {

Widget::Widget() {
    OnShow.SetOwner(this);
    OnHide.SetOwner(this);
}

void Widget::Awake() {
    if (auto* own = GetComponent<UITween>()) m_tween = own;
}

UITween* Widget::UITweens() {
    if (!m_tween) m_tween = GetComponent<UITween>();
    return m_tween.Get();
}

engine::CanvasGroup* Widget::canvasGroup() {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup_) engine::Debug::LogError(kAttachCanvasGroup + GetName());
    return canvasGroup_.Get();
}

void Widget::Refresh() {
    const engine::Ref<Widget> self(this);
    UpdateWidget();
    if (auto* composite = dynamic_cast<CompositieWidget*>(this); composite && self)
        composite->UpdateListedWidgets();
}

void Widget::DestroyWidget() {
    engine::Destroy(gameObject());
}

void Widget::Show(bool IsPlayTween) {
    engine::Ref<Widget> self(this);
    // Handlers run before the object is activated and before m_isActive is set, so they still see
    // the widget's previous state.
    OnShow.Invoke();
    if (!self) return;
    gameObject()->SetActive(true);
    UITween* own = UITweens();
    if (IsPlayTween) {
        if (own) own->Show();
        UITween::ShowTween(uiTweenList, true);
    } else {
        if (own) own->SetTarget();
        UITween::SetTweenTarget(uiTweenList);
    }
    if (!self) return;
    m_isActive = true;
    if (engine::CanvasGroup* group = canvasGroup()) group->SetInteractable(true);
}

void Widget::Hide(bool IsPlayTween) {
    engine::Ref<Widget> self(this);
    OnHide.Invoke();
    if (!self) return;
    UITween* own = UITweens();
    if (IsPlayTween) {
        if (own) {
            own->Hide();
            // Belongs to the hide just started; runs at once when that hide
            // had nothing to animate.
            engine::Ref<engine::GameObject> go(gameObject());
            // The callback holds the object, not the widget, and tests it, because it can run long
            // after Hide has returned.
            own->SetOverCallBack([go] {
                if (go) go->SetActive(false);
            });
        }
        UITween::HideTween(uiTweenList, true);
        // Nothing would ever end a hide without an own tween, so the widget
        // goes at once instead of staying on screen.
        if (!own && self) gameObject()->SetActive(false);
    } else {
        if (own) own->SetHide();
        UITween::SetTweenHide(uiTweenList);
        if (self) gameObject()->SetActive(false);
    }
    // Interactability is left alone here; Show turns it on again, and the manager sets it for a
    // widget that gets covered.
    if (self) m_isActive = false;
}

}  // namespace Velgora::Widget
