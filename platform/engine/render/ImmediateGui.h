#pragma once
// The engine's immediate-mode drawing phase: behaviours add a handler that
// runs once per frame in the presentation phase, after the cameras and the
// canvases, and issue draws from it (a texture over a screen rect with the
// current colour and depth). Every frame's draws are recorded in order, so a
// window presenter can paint them and a headless run can read them back.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Behaviour;

struct GuiDrawCommand {
    // In screen pixels, y down from the top-left corner as the phase's
    // callers give it.
    Rect position;
    Ref<Texture2D> texture;
    // The colour in force when the draw was issued (white: as is).
    Color color{1, 1, 1, 1};
    // Lower depths draw over higher ones.
    int depth = 0;
};

class ImmediateGui {
public:
    explicit ImmediateGui(World& world);
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    // The current world's phase, made on first use; null without a world.
    static ImmediateGui* Get();

    using HandlerId = uint64_t;
    // `onGui` runs each frame while `owner` is active and enabled, in the
    // order handlers were added; it never runs after the owner is gone.
    HandlerId AddHandler(Behaviour* owner, std::function<void()> onGui);
    void RemoveHandler(HandlerId id);

    // --- drawing: only inside a handler; elsewhere ignored ---
    static void DrawTexture(const Rect& position, Texture2D* texture);
    static Color color();
    static void SetColor(const Color& color);
    static int depth();
    static void SetDepth(int depth);

    // The draws of the last finished frame, in the order issued.
    const std::vector<GuiDrawCommand>& lastFrame() const { return last_; }
    // Frames in which at least one draw was issued.
    int64_t framesWithDraws() const { return framesWithDraws_; }

private:
    struct Handler {
        HandlerId id = 0;
        Ref<Behaviour> owner;
        std::function<void()> onGui;
    };
    void Pass();

    World& world_;
    World::HookId hook_ = 0;
    std::vector<Handler> handlers_;
    HandlerId nextId_ = 1;
    std::vector<GuiDrawCommand> current_;
    std::vector<GuiDrawCommand> last_;
    bool inPass_ = false;
    Color color_{1, 1, 1, 1};
    int depth_ = 0;
    int64_t framesWithDraws_ = 0;
};

}  // namespace engine
