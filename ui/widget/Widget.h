#pragma once
// The base of every screen and dialog of the widget stack: its id, whether it
// is shown, kept for re-use after a pop, or a dialog. It shows and hides
// itself through its own widget tween and a list of further tweens, and
// raises an event at the start of every show and hide.

#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/tween/WidgetUITween.h"
#include "ui/widget/WidgetName.h"

namespace Velgora::Widget {

using WidgetEvent = engine::Event<>;

class IWidget {
public:
    virtual ~IWidget() = default;
    virtual WidgetName Id() const = 0;
    virtual void Id(WidgetName value) = 0;
    virtual bool IsActive() const = 0;
    virtual void IsActive(bool value) = 0;
    virtual bool IsPoolOnLoad() const = 0;
    virtual void IsPoolOnLoad(bool value) = 0;
    virtual void Init() = 0;
    virtual void Show(bool IsPlayTween) = 0;
    virtual void Hide(bool IsPlayTween) = 0;
    virtual void UpdateWidget() = 0;
    virtual void DestroyWidget() = 0;
};

class Widget : public engine::MonoBehaviour, public IWidget {
public:
    WidgetName m_id = WidgetName::None;
    bool m_isActive = false;
    bool m_isPool = false;
    bool m_isDialog = false;
    engine::Ref<UITween> m_tween;
    UITween::TweenList uiTweenList;
    WidgetEvent OnShow;
    WidgetEvent OnHide;

    Widget();

    WidgetName Id() const final { return m_id; }
    void Id(WidgetName value) final { m_id = value; }
    bool IsActive() const final { return m_isActive; }
    void IsActive(bool value) final { m_isActive = value; }
    bool IsPoolOnLoad() const final { return m_isPool; }
    void IsPoolOnLoad(bool value) final { m_isPool = value; }
    bool IsDialogWidget() const { return m_isDialog; }
    void IsDialogWidget(bool value) { m_isDialog = value; }

    // The own tween: the kept one, else the one on this object (then kept).
    UITween* UITweens();
    void UITweens(UITween* value) { m_tween = value; }
    // The kept canvas group, else the one on this object (then kept); a
    // missing one is logged every time it is asked for.
    engine::CanvasGroup* canvasGroup();

    // Called by the manager on every push, just before Show.
    void Init() override {}
    void UpdateWidget() override {}
    // What callers run instead of UpdateWidget: the hook, then (for a
    // composite widget) its listed widgets.
    void Refresh();
    void DestroyWidget() override;
    // Raises OnShow, activates the object and plays (or jumps to) the shown
    // state of the own tween and the list; makes the widget interactable.
    void Show(bool IsPlayTween) final;
    // Raises OnHide and plays (or jumps to) the hidden state. With a tween
    // the object goes inactive when the own tween's hide completes (at once
    // when there is nothing to animate); without, at once.
    void Hide(bool IsPlayTween) final;
    void SetShow() { Show(false); }
    void SetHide() { Hide(false); }

    void Awake() override;

private:
    engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace Velgora::Widget
