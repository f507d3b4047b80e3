#pragma once
// Turns pointer input into UI events: it finds the topmost raycast target
// under the pointer (graphics in draw order across the active canvases,
// skipping subtrees whose canvas groups do not block raycasts) and sends
// enter/exit, down, up, click, drag begin/drag/drag end, drop and scroll to
// the nearest handler up the tree. Input is scripted (Inject... or
// Press/Move/Release) or polled from a live PointerInputSource each frame.
// One per world: current() finds it or makes one.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInputSource.h"

namespace engine {

class Graphic;

class EventSystem : public Behaviour {
public:
    // The world's event system; made (on an object named "EventSystem")
    // when there is none. Null without a world.
    static EventSystem* current();

    // Pixels the pointer must travel from the press before a drag begins.
    int pixelDragThreshold = 10;
    // Presses on the same object within this many unscaled seconds count
    // as one multi-click.
    float multiClickInterval = 0.3f;

    void InjectPointerDown(const Vector2& position, InputButton button = InputButton::Left);
    void InjectPointerMove(const Vector2& position);
    void InjectPointerUp(const Vector2& position);
    void InjectScroll(const Vector2& position, const Vector2& delta);
    void Press(const Vector2& position) { InjectPointerDown(position); }
    void Move(const Vector2& position) { InjectPointerMove(position); }
    void Release(const Vector2& position) { InjectPointerUp(position); }
    // Press and release at one place.
    void Click(const Vector2& position) {
        InjectPointerDown(position);
        InjectPointerUp(position);
    }

    // The source stays owned by the caller and must outlive its use here;
    // null stops polling.
    void SetInputSource(PointerInputSource* source) { source_ = source; }
    PointerInputSource* inputSource() const { return source_; }

    // Raycast targets under `position`, topmost first.
    std::vector<Graphic*> RaycastAll(const Vector2& position) const;
    GameObject* Raycast(const Vector2& position) const;
    // Every graphic of the active canvases in draw order (first drawn first).
    static std::vector<Graphic*> GraphicsInDrawOrder();

    bool IsPointerOverGameObject() const { return pointer_.pointerEnter.Get() != nullptr; }
    const PointerEventData& pointerData() const { return pointer_; }
    bool isPointerPressed() const { return pressed_; }

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Each pointer hook of one handler, with the engine's bookkeeping first.
    void PointerExit(IPointerExitHandler& h);
    void PointerEnter(IPointerEnterHandler& h);
    void PointerDown(IPointerDownHandler& h);
    void PointerUp(IPointerUpHandler& h);
    void ProcessMove(const Vector2& position);
    void HandleEnterExit(GameObject* target);
    void ReleaseAll();

    PointerEventData pointer_;
    bool pressed_ = false;
    PointerInputSource* source_ = nullptr;
    PointerState lastPolled_;
    bool polledOnce_ = false;
};

// Sends an event to the handlers on one object, or to the nearest object up
// the tree that has any. Handlers are live behaviours implementing I.
class ExecuteEvents {
public:
    template <class I, class F>
    static bool Execute(GameObject* target, F&& fn);
    // Returns the object that handled it, or null.
    template <class I, class F>
    static GameObject* ExecuteHierarchy(GameObject* start, F&& fn);
    template <class I>
    static GameObject* GetEventHandler(GameObject* start);
    template <class I>
    static bool CanHandle(GameObject* go);
};

template <class I>
bool ExecuteEvents::CanHandle(GameObject* go) {
    if (!go) return false;
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->GetComponentAtIndex(i));
        if (b && b->isActiveAndEnabled() && dynamic_cast<I*>(b)) return true;
    }
    return false;
}

template <class I, class F>
bool ExecuteEvents::Execute(GameObject* target, F&& fn) {
    if (!target) return false;
    // Handlers may add, remove or destroy components: call a stable list
    // and re-check each before its turn.
    std::vector<Ref<Behaviour>> handlers;
    for (int i = 0; i < target->componentCount(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(target->GetComponentAtIndex(i));
        if (b && dynamic_cast<I*>(b)) handlers.emplace_back(b);
    }
    bool any = false;
    for (const Ref<Behaviour>& h : handlers) {
        Behaviour* b = h.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
        any = true;
        SafeCall([&] { fn(*dynamic_cast<I*>(b)); });
    }
    return any;
}

template <class I, class F>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* start, F&& fn) {
    GameObject* handler = GetEventHandler<I>(start);
    if (handler) Execute<I>(handler, fn);
    return handler;
}

template <class I>
GameObject* ExecuteEvents::GetEventHandler(GameObject* start) {
    for (GameObject* go = start; go; go = go->parent()) {
        if (CanHandle<I>(go)) return go;
    }
    return nullptr;
}

}  // namespace engine
