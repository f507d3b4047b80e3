#pragma once
// The pointer the UI reads from the engine's input: the first finger while
// one touches the screen, else the mouse and its buttons. Installed on a
// world, it hands itself to the world's event system at the start of every
// frame (making the event system when a scene has none), so scripted and
// live input both reach buttons without any scene wiring.

#include "engine/core/World.h"
#include "engine/ui/PointerInputSource.h"

namespace engine {

class InputPointerSource : public PointerInputSource {
public:
    explicit InputPointerSource(World& world);
    ~InputPointerSource() override;
    InputPointerSource(const InputPointerSource&) = delete;
    InputPointerSource& operator=(const InputPointerSource&) = delete;

    // Once per world; later calls return the installed one.
    static InputPointerSource& Install(World& world);

    PointerState ReadPointer() override;

private:
    World& world_;
    World::HookId hook_ = 0;
};

}  // namespace engine
