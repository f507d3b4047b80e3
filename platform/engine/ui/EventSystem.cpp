/*
 * Turns pointer positions, presses and scrolling into calls on the handler interfaces of UI
 * components. Update polls the input source, compares the state with the last poll and passes
 * changes to the Inject methods. These raycast against the graphics in reverse draw order, bring
 * hover up to date and then call handlers through ExecuteEvents. pointer_ is the shared event data
 * that carries the hovered, pressed and dragged objects from one call to the next, and pressed_
 * tells whether a press is still open.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/ObjectQueries.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerInputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Depth first in sibling order; a nested canvas that sorts on its own is
// drawn in its own turn, not inside its parent's.
void CollectGraphics(const Transform* t, const Canvas* owner, std::vector<Graphic*>& out) {
    // An inactive object hides its whole subtree, so the walk stops here.
    const GameObject* go = t->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    // The owner is exempt because the walk starts on it: an overriding canvas would otherwise skip
    // itself and yield nothing. A disabled nested canvas doesn't split off, and its graphics stay
    // in the parent's turn.
    if (const Canvas* c = go->GetComponent<Canvas>();
        c && c != owner && c->enabled() && c->overrideSorting()) {
        return;
    }
    // A parent's graphics go in before its children's, so children count as drawn on top.
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (g->isActiveAndEnabled()) out.push_back(g);
    }
    for (const Transform* child : t->children()) CollectGraphics(child, owner, out);
}

}  // namespace

// A control's pointer state and tint follow the event before its hook runs.
void EventSystem::PointerExit(IPointerExitHandler& h) {
    if (auto* s = dynamic_cast<Selectable*>(&h)) s->NotePointerInside(false);
    h.OnPointerExit(pointer_);
}
void EventSystem::PointerEnter(IPointerEnterHandler& h) {
    if (auto* s = dynamic_cast<Selectable*>(&h)) s->NotePointerInside(true);
    h.OnPointerEnter(pointer_);
}
void EventSystem::PointerDown(IPointerDownHandler& h) {
    if (auto* s = dynamic_cast<Selectable*>(&h)) s->NotePointerDown(pointer_);
    h.OnPointerDown(pointer_);
}
void EventSystem::PointerUp(IPointerUpHandler& h) {
    if (auto* s = dynamic_cast<Selectable*>(&h)) s->NotePointerUp(pointer_);
    h.OnPointerUp(pointer_);
}

// Tries the registered system, then a search of the scene, and creates one as a last resort. Null
// comes back when there is no UiSystem or the object can't be created.
EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::Get();
    if (!ui) return nullptr;
    if (EventSystem* es = ui->eventSystem.Get(); es && !es->IsDestroyRequested()) return es;
    if (auto* found = FindObjectOfType<EventSystem>(); found && !found->IsDestroyRequested()) {
        ui->eventSystem = Ref<EventSystem>(found);
        return found;
    }
    GameObject* go = GameObject::Create("EventSystem");
    if (!go) return nullptr;
    auto* es = go->AddComponent<EventSystem>();
    // Set explicitly because OnEnable fills only an empty slot, and the slot may still hold a
    // system that is waiting to be destroyed.
    ui->eventSystem = Ref<EventSystem>(es);
    return es;
}

// The first system enabled keeps the slot; a second one doesn't push it out.
void EventSystem::OnEnable() {
    if (UiSystem* ui = UiSystem::Get(); ui && !ui->eventSystem) {
        ui->eventSystem = Ref<EventSystem>(this);
    }
}

// The release comes first, so an open press or drag gets its closing calls. The slot is cleared
// only if it holds this system, since another may be the registered one.
void EventSystem::OnDisable() {
    ReleaseAll();
    if (UiSystem* ui = UiSystem::Get(); ui && ui->eventSystem.Get() == this)
        ui->eventSystem.Reset();
}

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    for (Canvas* canvas : Canvas::SortedRootsAndOverrides()) {
        CollectGraphics(canvas->transform(), canvas, out);
    }
    return out;
}

// Walks the draw order backwards, so the topmost hit comes first: if A, B and C are drawn in that
// order and all are hit, the result is C, B, A. A graphic counts only if it accepts raycasts,
// contains the point, isn't blocked by a canvas group and isn't clipped away there.
std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& position) const {
    std::vector<Graphic*> hits;
    const std::vector<Graphic*> drawn = GraphicsInDrawOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget() || !g->Raycast(position)) continue;
        if (!CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
        if (!UiClip::Shows(*g, position)) continue;
        hits.push_back(g);
    }
    return hits;
}

GameObject* EventSystem::Raycast(const Vector2& position) const {
    auto hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

// Moves the hover from the old object to the target. Going from a label in button A to button B,
// both in one panel, the label and A get exits and B gets an enter.
void EventSystem::HandleEnterExit(GameObject* target) {
    GameObject* old = pointer_.pointerEnter.Get();
    if (old == target) return;
    // The nearest object both are under keeps the pointer: it hears nothing.
    GameObject* common = nullptr;
    // Climbing from the old object makes the first match the nearest common ancestor. If either
    // side is null there is none, and the other side's whole chain is exited or entered.
    for (GameObject* a = old; a && !common; a = a->parent()) {
        for (GameObject* b = target; b; b = b->parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    // Both chains are collected before any handler runs, because a handler may destroy or reparent
    // objects on the way.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* a = old; a && a != common; a = a->parent()) exits.emplace_back(a);
    for (GameObject* b = target; b && b != common; b = b->parent()) enters.emplace_back(b);
    pointer_.pointerEnter = Ref<GameObject>(target);
    for (const auto& e : exits) {
        ExecuteEvents::Execute<IPointerExitHandler>(
            e.Get(), [&](IPointerExitHandler& h) { PointerExit(h); });
    }
    for (const auto& e : enters) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            e.Get(), [&](IPointerEnterHandler& h) { PointerEnter(h); });
    }
}

void EventSystem::InjectPointerDown(const Vector2& position, InputButton button) {
    // A second down without an up first closes the open press at its last position, so the earlier
    // handlers still get their release.
    if (pressed_) InjectPointerUp(pointer_.position);
    PointerEventData& d = pointer_;
    d.delta = position - d.position;
    d.position = position;
    d.button = button;
    d.pressPosition = position;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.used = false;
    GameObject* hit = Raycast(position);
    d.pointerCurrentRaycast = Ref<GameObject>(hit);
    HandleEnterExit(hit);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { PointerDown(h); });
    // With no down handler, the click handler is remembered as the pressed object, so that the
    // release can match it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    const float now = Time::unscaledTime();
    // The interval runs from the previous press, not from the first of the series. With an
    // interval of 0.5, presses at 10.0 and 10.3 count 1 and 2, and one at 10.9 starts again at 1.
    // Unscaled time keeps this independent of the time scale.
    if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < multiClickInterval) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = Ref<GameObject>(pressed);
    d.rawPointerPress = Ref<GameObject>(hit);
    d.lastPress = Ref<GameObject>(pressed);

    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    d.pointerDrag = Ref<GameObject>(drag);
    if (drag) {
        // Runs after useDragThreshold was set to true, so a handler can clear it here and have the
        // drag begin on the next move.
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
    pressed_ = true;
}

void EventSystem::ProcessMove(const Vector2& position) {
    PointerEventData& d = pointer_;
    d.delta = position - d.position;
    d.position = position;
    GameObject* hit = Raycast(position);
    d.pointerCurrentRaycast = Ref<GameObject>(hit);
    HandleEnterExit(hit);
    if (!pressed_) return;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        const Vector2 moved = position - d.pressPosition;
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
        // waits, while (6, 8) gives 100 and starts the drag.
        if (d.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) {
            return;
        }
        ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    // A drag takes the pointer from a press handler that is not dragging.
    if (GameObject* press = d.pointerPress.Get(); press && press != d.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                  [&](IPointerUpHandler& h) { PointerUp(h); });
        // The release that follows must not click. If the same object handles both press and drag,
        // this block is skipped and it stays eligible.
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    // Read again because the handlers called above may have destroyed the dragged object.
    if (GameObject* still = d.pointerDrag.Get()) {
        ExecuteEvents::Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::InjectPointerMove(const Vector2& position) {
    // While a press is open, a repeated position still goes through, and a drag handler then gets
    // OnDrag with a zero delta.
    if (position == pointer_.position && !pressed_) return;
    ProcessMove(position);
}

// The order is up, then click or drop, then end of drag, and only then is the press state cleared,
// so each handler can still read it.
void EventSystem::InjectPointerUp(const Vector2& position) {
    if (!pressed_) {
        ProcessMove(position);
        return;
    }
    // The final stretch is handled as a move first, so the drag reaches the release point before
    // it ends.
    if (position != pointer_.position) ProcessMove(position);
    PointerEventData& d = pointer_;
    if (GameObject* press = d.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                  [&](IPointerUpHandler& h) { PointerUp(h); });
    }
    // Raycast again, since the up handlers may have changed what lies under the pointer.
    GameObject* hit = Raycast(position);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    GameObject* press = d.pointerPress.Get();
    // A click needs the pressed object to be the nearest click handler at the release point too.
    // Pressing a button's label and releasing on its icon clicks; releasing over another button
    // doesn't.
    if (press && press == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (d.dragging && d.pointerDrag) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    if (d.dragging) {
        if (GameObject* drag = d.pointerDrag.Get()) {
            ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        }
    }
    // lastPress, clickTime and clickCount are left alone, because the next press needs them to
    // count multiple clicks.
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    pressed_ = false;
}

void EventSystem::InjectScroll(const Vector2& position, const Vector2& delta) {
    if (position != pointer_.position) ProcessMove(position);
    pointer_.scrollDelta = delta;
    GameObject* hit = Raycast(position);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
        hit, [&](IScrollHandler& h) { h.OnScroll(pointer_); });
    // Cleared so that later events don't carry an old scroll amount.
    pointer_.scrollDelta = Vector2::zero;
}

void EventSystem::ReleaseAll() {
    if (pressed_) InjectPointerUp(pointer_.position);
}

void EventSystem::Update() {
    if (!source_) return;
    const PointerState state = source_->ReadPointer();
    // Compared with the last poll and not with pointer_, so a resting pointer doesn't override a
    // position injected from elsewhere. The move goes first, so hover is right before a press.
    if (!polledOnce_ || state.position != lastPolled_.position) InjectPointerMove(state.position);
    // Only changes between polls count: a button held over several updates gives one down. On the
    // first poll a button already held counts as newly pressed.
    const bool wasDown = polledOnce_ && lastPolled_.pressed[0];
    if (state.pressed[0] && !wasDown) InjectPointerDown(state.position);
    if (!state.pressed[0] && wasDown) InjectPointerUp(state.position);
    if (state.scrollDelta != Vector2::zero) InjectScroll(state.position, state.scrollDelta);
    lastPolled_ = state;
    polledOnce_ = true;
}

}  // namespace engine
