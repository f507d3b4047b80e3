#pragma once
// Shows the game: each frame's picture from the software renderer, in a
// window when one could be opened, else nowhere (headless) until someone
// asks for a screenshot. The window's events become input events for the
// input system (mouse, fingers, keys), the screen's size (resizing), focus
// and pause (losing focus, minimising) and a quit (closing). F3 toggles a
// frame-time overlay. A service of the world.

#include <SDL.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/present/FrameRenderer.h"

namespace engine {

class QueuedInputBackend;
struct InputEvent;

struct PresenterSettings {
    // Try to open a window. Without a display that fails with a logged
    // line and the run stays headless.
    bool window = false;
    std::string title = "parking";
};

class Presenter {
public:
    Presenter(World& world, PresenterSettings settings);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    static Presenter& Install(World& world, PresenterSettings settings = {});
    // The current world's, if one was installed.
    static Presenter* Get();

    bool windowed() const { return window_ != nullptr; }
    // Draws the world as it stands now.
    void RenderFrame();
    // Draws now and writes the picture; false (logged) when it cannot.
    bool SaveScreenshot(const std::filesystem::path& path);
    FrameRenderer& frame() { return frame_; }

    // Moves the window's pending events into `input` and acts on window
    // events; nothing without a window.
    void PumpEvents(QueuedInputBackend& input);
    // Posts a scripted event as the window's own, so it takes the same
    // path as a person's.
    void PostAsWindowEvent(const InputEvent& event, QueuedInputBackend& input);

    bool frameTimeOverlay() const { return overlay_; }
    void SetFrameTimeOverlay(bool on) { overlay_ = on; }

private:
    void Present();
    void DrawOverlay(CanvasPainter& painter);

    World& world_;
    World::HookId hook_ = 0;
    SDL_Window* window_ = nullptr;
    FrameRenderer frame_;
    bool overlay_ = false;
    bool minimised_ = false;
    // Milliseconds between presented frames, newest at `next_ - 1`.
    std::array<float, 120> frameTimes_{};
    size_t next_ = 0;
    size_t filled_ = 0;
    uint64_t lastPresent_ = 0;
    Vector2 lastMouse_;
};

}  // namespace engine
