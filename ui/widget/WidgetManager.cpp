/*
 * Keeps the stack of open widgets, with the top at the front of m_stack, and a second list,
 * m_pooledWidgets, of the instances made here, whether or not they are kept for re-use. A push
 * settles what to show, deals with the old top, re-uses or instantiates a widget, places it in the
 * hierarchy, shows it and then puts it on the stack. A pop shows the widget below, hides the top
 * and destroys it unless it is kept. Widgets can be destroyed from elsewhere or by their own
 * handlers, so the main operations first drop dead entries and test references again after calls
 * that run handlers.
 */
#include "ui/widget/WidgetManager.h"

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "ui/util/ExtensityMethodLibrary/ExtensityMethod.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/WidgetTexts.h"

namespace Velgora::Widget {

namespace {
using engine::text::ToString;

// A null widget matches the first emptied reference. TakeOff, SetPopOver and Push rely on this to
// drop the entry of a widget destroyed during its own hide.
void EraseFirst(std::vector<engine::Ref<Widget>>& list, const Widget* widget) {
    auto it = std::find_if(list.begin(), list.end(),
                           [widget](const engine::Ref<Widget>& r) { return r.Get() == widget; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

// An assigned parent wins over the tagged one. Without either, this returns before the stack is
// cleared.
void WidgetManager::Awake() {
    if (!m_parent) {
        if (engine::GameObject* tagged = engine::GameObject::FindWithTag("Parent"))
            m_parent = tagged->transform();
    }
    if (!m_parent) {
        engine::Debug::LogError(kNoParentTag);
        return;
    }
    if (!m_stack.empty()) engine::Debug::LogError(kStackDirty + ToString(engine::Time::time()));
    m_stack.clear();
}

// --- database and templates --------------------------------------------------

WidgetDatabase* WidgetManager::Database() {
    // Loaded on first use and then kept. A failed load leaves the reference null, so the next call
    // tries again.
    if (!m_database) {
        if (!engine::Resources::HasLoader(typeid(WidgetDatabase))) WidgetDatabase::RegisterLoader();
        m_database = engine::Resources::Load<WidgetDatabase>(WidgetDatabase::kAssetName);
    }
    return m_database.Get();
}

// The first row with the id wins. The pointer leads into the database's vector and holds only
// while its rows stay unchanged. An absent database is logged here; an absent row is not, so that
// callers can probe for one.
const WidgetData* WidgetManager::GetWidgetData(WidgetName id) {
    WidgetDatabase* db = Database();
    if (!db) {
        engine::Debug::LogError(kNoWidgetData + Velgora::Widget::ToString(id) + kNoDatabase);
        return nullptr;
    }
    for (const WidgetData& row : db->GetDatabase()) {
        if (row.Id == id) return &row;
    }
    return nullptr;
}

// Loads the template without making an instance or touching the stack; an id without a row does
// nothing more.
void WidgetManager::ResourceLoad(WidgetName id) {
    if (const WidgetData* row = GetWidgetData(id))
        engine::Resources::Load<engine::GameObject>(row->perfabPath);
}

engine::GameObject* WidgetManager::LoadTemplate(WidgetName id, const WidgetData& row) {
    engine::GameObject* original =
        engine::Resources::Load<engine::GameObject>(row.perfabPath).Get();
    // Push uses the Widget component of the copy without testing it, so a template lacking one has
    // to be refused here.
    if (!original || !original->GetComponent<Widget>()) {
        engine::Debug::LogError(kNoTemplate + row.perfabPath +
                                "\" of widget Id: " + Velgora::Widget::ToString(id) +
                                (original ? " (it carries no Widget)" : ""));
        return nullptr;
    }
    return original;
}

// --- lookups -------------------------------------------------------------------

bool WidgetManager::Dead(const engine::Ref<Widget>& w) {
    // A widget whose object is being destroyed is as good as gone: it must
    // not be shown again or pushed over.
    return !w || w->gameObject()->IsDestroyRequested();
}

// Must run before code that reads m_stack.front() without a null test, as Push does. Dead also
// covers widgets whose destruction has been requested but not yet carried out.
void WidgetManager::ClearNullItems() {
    std::erase_if(m_stack, Dead);
    std::erase_if(m_pooledWidgets, Dead);
}

Widget* WidgetManager::GetWidget(WidgetName name) {
    // Searches from the top down, so with two instances of one id the upper one is found. Lookups
    // do not clean the list first, hence the null test.
    for (const auto& w : m_stack) {
        if (w && w->Id() == name) return w.Get();
    }
    return nullptr;
}

// Index 0 is the top; the highest index is the oldest entry.
Widget* WidgetManager::GetWidget(int index) {
    if (index < 0 || index >= nowStackSize()) return nullptr;
    return m_stack[static_cast<size_t>(index)].Get();
}

Widget* WidgetManager::GetTopWidget() {
    if (m_stack.empty()) {
        engine::Debug::LogError(kNoMoreWidget + ToString(engine::Time::unscaledTime()));
        return nullptr;
    }
    return m_stack.front().Get();
}

// Stays silent on an empty stack, unlike GetTopWidget, since WidgetButton and WidgetConflictDetect
// poll it on each Update.
bool WidgetManager::CheckTopWidget(WidgetName id) {
    if (m_stack.empty() || !m_stack.front()) return false;
    Widget* top = m_stack.front().Get();
    if (top->Id() == id) return true;
    auto* tabbed = dynamic_cast<CompositieWidget*>(top);
    // A tab counts as the top as well: with a tabbed widget in front whose current tab is X, both
    // the tabbed widget's id and X give true.
    return tabbed && tabbed->currentElement.tabWidget && tabbed->currentElement.id == id;
}

bool WidgetManager::CheckWidget(WidgetName id) {
    return GetWidget(id) != nullptr;
}

// Also finds instances that are not kept for re-use, for example one still playing its hide before
// being destroyed. Callers test IsPoolOnLoad before re-using the result.
Widget* WidgetManager::GetPooledWidget(WidgetName name) {
    for (const auto& w : m_pooledWidgets) {
        if (!Dead(w) && w->Id() == name) return w.Get();
    }
    return nullptr;
}

// The canvas pushed last stands at the back, so the search runs backwards and takes the first one
// active in the hierarchy. Hidden canvases stay listed and are passed over; m_parent is the
// fallback. Emptied references are removed first because the loop dereferences each entry it
// visits.
engine::Transform* WidgetManager::TopAvailableParent() {
    ExtensityMethodLibrary::ExtensityMethod::ClearNullItem(additionParent);
    for (auto it = additionParent.rbegin(); it != additionParent.rend(); ++it) {
        if ((*it)->gameObject()->activeInHierarchy()) return (*it)->transform();
    }
    return m_parent.Get();
}

void WidgetManager::UpdateWidget(WidgetName name) {
    if (Widget* w = GetWidget(name)) w->Refresh();
}

// --- pushes --------------------------------------------------------------------

Widget* WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive,
                            bool lastInteractive, bool firstChild, bool isPlayShowTween) {
    if (debugLog)
        engine::Debug::Log("start Push" + Velgora::Widget::ToString(id) +
                           " --> Time :" + ToString(engine::Time::unscaledTime()));
    ClearNullItems();
    // The widget already on top is returned as it is: no Init, no Show, and the other arguments
    // have no effect.
    if (!m_stack.empty() && m_stack.front()->Id() == id) return m_stack.front().Get();

    // Everything that can fail is settled before the stack changes.
    Widget* widget = GetPooledWidget(id);
    // An instance not kept for re-use may be awaiting destruction or still lie lower on the stack,
    // so a new copy is made instead. With such an A, pushing A, B, A while the covered ones stay
    // gives two instances of A.
    if (widget && !widget->IsPoolOnLoad()) widget = nullptr;
    const WidgetData* row = GetWidgetData(id);
    engine::GameObject* original = nullptr;
    if (!widget) {
        if (!row) {
            engine::Debug::LogError(kNoWidgetData + Velgora::Widget::ToString(id));
            return nullptr;
        }
        original = LoadTemplate(id, *row);
        if (!original) return nullptr;
    }
    // The row decides when there is one. Without a row, widget cannot be null here, because the
    // branch above has already returned.
    const bool newIsDialog = row ? row->dialogWidget : widget->IsDialogWidget();
    engine::Ref<Widget> keep(widget);

    if (!m_stack.empty()) {
        engine::Ref<Widget> old = m_stack.front();
        // The old top normally stays on the stack beneath the new one. It leaves when lastActive
        // is false, or when one dialog replaces another: a dialog pushed over a dialog takes its
        // place even with lastActive true, while a dialog pushed over a plain screen leaves the
        // screen there.
        const bool leaves = !lastActive || (newIsDialog && old->IsDialogWidget());
        if (leaves) old->Hide(isPlayHideTween);
        // Hide runs OnHide handlers that may have destroyed the old widget, so it is tested again
        // before its canvas group is touched.
        if (old)
            if (engine::CanvasGroup* group = old->canvasGroup())
                group->SetInteractable(lastInteractive);
        if (leaves) EraseFirst(m_stack, old.Get());
    }

    if (keep) {
        // A widget stands on the stack at most once: a pooled one pushed
        // again from lower down moves to the top.
        EraseFirst(m_stack, keep.Get());
    } else {
        // A template with its own CanvasScaler is created without a parent, since it becomes a
        // parent for later widgets; others go under the newest active canvas.
        engine::GameObject* copy = original->GetComponent<engine::CanvasScaler>()
                                       ? engine::Instantiate(original)
                                       : engine::Instantiate(original, TopAvailableParent(), false);
        Widget* made = copy->GetComponent<Widget>();
        // The row's flags are copied onto the instance so that Release and later pushes can decide
        // from the widget itself.
        made->IsPoolOnLoad(row->PoolOnLoad);
        made->IsDialogWidget(row->dialogWidget);
        made->Id(id);
        m_pooledWidgets.emplace_back(made);
        keep = made;
    }

    if (auto* scaler = keep->GetComponent<engine::CanvasScaler>()) {
        // Taken out and added again at the back, so a canvas that is re-used counts as the newest
        // for TopAvailableParent and is listed once.
        std::erase_if(additionParent, [scaler](const engine::Ref<engine::CanvasScaler>& s) {
            return s.Get() == scaler;
        });
        // Done before Init and Show, so widgets pushed from their handlers already find this
        // canvas in the list.
        additionParent.emplace_back(scaler);
    } else if (keep->transform()->parent() != TopAvailableParent()) {
        keep->transform()->SetParent(TopAvailableParent(), false);
    }
    if (firstChild)
        keep->transform()->SetAsFirstSibling();
    else
        keep->transform()->SetAsLastSibling();

    // The widget joins the stack after Init and Show have run, so CheckTopWidget does not yet see
    // it as the top from an OnShow handler. If either call destroys it, null is returned and no
    // dead entry is inserted.
    keep->Init();
    if (keep) keep->Show(isPlayShowTween);
    if (!keep) return nullptr;
    m_stack.insert(m_stack.begin(), keep);
    return keep.Get();
}

// Follows the same choice as Push, a kept instance first and the template otherwise, to learn the
// result without changing the stack. A missing row or template answers true so that the push goes
// ahead and logs the real cause.
bool WidgetManager::WouldBeTabbed(WidgetName id) {
    Widget* pooled = GetPooledWidget(id);
    if (pooled && pooled->IsPoolOnLoad()) return dynamic_cast<CompositieWidget*>(pooled) != nullptr;
    const WidgetData* row = GetWidgetData(id);
    if (!row) return true;  // the push itself reports the missing row
    engine::GameObject* original =
        engine::Resources::Load<engine::GameObject>(row->perfabPath).Get();
    return !original || original->GetComponent<CompositieWidget>() != nullptr;
}

Widget* WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween,
                            bool lastActive, bool lastInteractive, bool firstChild,
                            bool isPlayShowTween) {
    WidgetName target = id;
    // An id with its own row is pushed directly and compositieId is ignored. Without a row it is
    // taken as a tab: the composite is pushed and then switched to id.
    if (compositieId != WidgetName::None && !GetWidgetData(id)) target = compositieId;
    if (target == compositieId && !WouldBeTabbed(compositieId)) {
        engine::Debug::LogError(Velgora::Widget::ToString(compositieId) + kNotTabbed +
                                Velgora::Widget::ToString(id) + " refused");
        return nullptr;
    }
    Widget* pushed =
        Push(target, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
    if (!pushed || target != compositieId) return pushed;
    auto* tabbed = dynamic_cast<CompositieWidget*>(pushed);
    // If the composite was already on top, the push above returned it unchanged and this switch is
    // the whole effect. The caller receives the composite, not the tab.
    if (tabbed) tabbed->ChangeToWidget(id, isPlayHideTween, isPlayShowTween);
    return pushed;
}

Widget* WidgetManager::Push(const WidgetPushData* data) {
    return data ? data->Push() : nullptr;
}

Widget* WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive,
                                   bool firstChild) {
    return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild,
                                   bool isPlayShowTween, std::span<const WidgetName> ids) {
    Widget* last = nullptr;
    // Pushed in order, so the last id ends on top and is the one that may play its show tween; the
    // earlier ones jump to their shown state. The result belongs to the last push, so it is null
    // when that one fails, and also for an empty list.
    for (size_t i = 0; i < ids.size(); ++i) {
        const bool isLast = i + 1 == ids.size();
        last = Push(ids[i], false, lastActive, lastInteractive, firstChild,
                    isLast ? false : isPlayShowTween);
    }
    return last;
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween,
                                   std::span<const WidgetName> ids) {
    return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

Widget* WidgetManager::PushWidgets(std::span<const WidgetName> ids) {
    return PushWidgets(true, false, false, true, ids);
}

void WidgetManager::PushWidgets(std::span<const WidgetPushData> datas) {
    // Pushing runs handlers that could change the caller's list, so the loop walks its own copy.
    const std::vector<WidgetPushData> copy(datas.begin(), datas.end());
    for (const WidgetPushData& data : copy) data.Push();
}

void WidgetManager::PushWidgets(const std::vector<WidgetPushData>& datas) {
    PushWidgets(std::span<const WidgetPushData>(datas));
}

// --- pops ----------------------------------------------------------------------

void WidgetManager::ShowWidgetBelow(bool isPlayShowTween) {
    // Needs at least two entries; both callers check the size first.
    engine::Ref<Widget> below = m_stack[1];
    // Only a dialog replays its show tween when uncovered; another widget jumps to its shown state
    // even after Pop(true).
    below->Show(isPlayShowTween && below->IsDialogWidget());
    if (below)
        if (engine::CanvasGroup* group = below->canvasGroup()) group->SetInteractable(true);
}

// Has to follow Hide, because the callback attaches to the hide in progress. Kept widgets return
// early and stay in m_pooledWidgets, where GetPooledWidget finds them. The others are destroyed
// when their own tween ends, or at once without one, and the callback tests both references
// because manager or widget may be gone by then.
void WidgetManager::Release(Widget* widget) {
    if (widget->IsPoolOnLoad()) return;
    engine::Ref<WidgetManager> self(this);
    engine::Ref<Widget> ref(widget);
    auto destroy = [self, ref] {
        if (self) EraseFirst(self->m_pooledWidgets, ref.Get());
        if (ref) ref->DestroyWidget();
    };
    if (UITween* own = widget->UITweens())
        own->SetOverCallBack(destroy);
    else
        destroy();
}

void WidgetManager::Pop(bool isPlayShowTween) {
    if (debugLog)
        engine::Debug::Log("Pop " + ToString(isPlayShowTween) + " -> Time " +
                           ToString(engine::Time::unscaledTime()));
    ClearNullItems();
    if (m_stack.empty()) {
        engine::Debug::Log(kNoMoreWidget + ToString(engine::Time::unscaledTime()));
        return;
    }
    // The widget below is shown before the top is hidden, so its OnShow is raised ahead of the
    // top's OnHide.
    if (m_stack.size() >= 2) ShowWidgetBelow(isPlayShowTween);
    TakeOff(m_stack.front());
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
    if (debugLog)
        engine::Debug::LogError("Pop " + Velgora::Widget::ToString(id) + " -> " +
                                ToString(isPlayShowTween) + " -> Time " +
                                ToString(engine::Time::unscaledTime()));
    // With several instances of the id, the topmost is taken.
    engine::Ref<Widget> target = StackedWidget(id);
    if (!target) return;
    // Only taking the top away uncovers the widget below; a widget popped
    // from lower down leaves the others as they are.
    if (m_stack.front() == target && m_stack.size() >= 2) ShowWidgetBelow(isPlayShowTween);
    TakeOff(target);
}

// Common first step of Pop by id and SetPopOver: drops dead entries, then looks the id up. Finding
// nothing is logged as a plain message and gives an empty reference.
engine::Ref<Widget> WidgetManager::StackedWidget(WidgetName id) {
    ClearNullItems();
    if (m_stack.empty()) {
        engine::Debug::Log(kNoMoreItem);
        return {};
    }
    engine::Ref<Widget> target = GetWidget(id);
    if (!target) engine::Debug::Log(kNoActiveWidget + Velgora::Widget::ToString(id));
    return target;
}

// Takes the reference by value because the caller may pass m_stack.front(), and the stack is
// altered while the widget is still needed.
void WidgetManager::TakeOff(engine::Ref<Widget> widget) {
    // Showing the widget below may have destroyed this one.
    if (!widget) {
        ClearNullItems();
        return;
    }
    // The hide tween is requested here whatever the pop's argument was, as that argument concerns
    // the widget below. During Hide the widget is still on the stack.
    widget->Hide(true);
    if (widget) Release(widget.Get());
    EraseFirst(m_stack, widget.Get());
}

// Takes a widget away without tweens and without showing the one below, even when it was the top.
// With no hide animation to wait for, a widget that is not kept is destroyed at once.
void WidgetManager::SetPopOver(WidgetName id) {
    engine::Ref<Widget> target = StackedWidget(id);
    if (!target) return;
    target->Hide(false);
    if (target && !target->IsPoolOnLoad()) {
        EraseFirst(m_pooledWidgets, target.Get());
        target->DestroyWidget();
    }
    EraseFirst(m_stack, target.Get());
}

void WidgetManager::PopAllWidgets() {
    // Each round shows the next widget before removing the top. A stack of C, B, A from the top
    // shows B and hides C, shows A and hides B, then hides A.
    for (ClearNullItems(); !m_stack.empty(); ClearNullItems()) Pop(false);
}

void WidgetManager::UnWindStack() {
    // Destroys kept widgets too and raises no OnHide. The loop walks a copy so that
    // m_pooledWidgets may change while widgets are being destroyed. Canvases left in
    // additionParent are dropped by the next TopAvailableParent.
    const std::vector<engine::Ref<Widget>> all = m_pooledWidgets;
    for (const auto& w : all) {
        if (w) w->DestroyWidget();
    }
    m_stack.clear();
    m_pooledWidgets.clear();
}

}  // namespace Velgora::Widget
