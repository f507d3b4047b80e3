/*
 * Feeds the UI one pointer, taken from touch or mouse and built anew on each read. A begin-frame
 * hook offers this object to the current event system, and Install keeps one instance per world as
 * a service.
 */
#include "engine/ui/InputPointerSource.h"

#include <memory>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

InputPointerSource::InputPointerSource(World& world) : world_(world) {
    // After input has been read for the frame, before any Update.
    hook_ = world_.AddFrameHook(FramePhase::BeginFrame, [this] {
        // A source that is already set is left in place.
        if (EventSystem* es = EventSystem::current(); es && !es->inputSource()) es->SetInputSource(this);
    }, 100);
}

// The hook captures this, so it must not outlive the object.
InputPointerSource::~InputPointerSource() { world_.RemoveFrameHook(hook_); }

InputPointerSource& InputPointerSource::Install(World& world) {
    if (auto* existing = world.GetService<InputPointerSource>()) return *existing;
    return world.AddService(std::make_unique<InputPointerSource>(world));
}

PointerState InputPointerSource::ReadPointer() {
    PointerState state;
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId != 0) continue;
        state.position = touch.position;
        // On the frame finger 0 lifts, it still gives the position but reads as released, and the
        // mouse is not consulted.
        state.pressed[0] = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        return state;
    }
    const Vector3 mouse = Input::mousePosition();
    state.position = Vector2(mouse.x, mouse.y);
    for (int b = 0; b < 3; ++b) state.pressed[b] = Input::GetMouseButton(b);
    state.scrollDelta = Input::mouseScrollDelta();
    return state;
}

}  // namespace engine
