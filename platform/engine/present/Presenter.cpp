/*
 * Runs once per frame from a world hook: it toggles the overlay, records the time since the
 * previous call and, with a window that is not minimised, renders and copies the picture to it. A
 * null window_ is what marks a headless run, and such a run still records frame times. Screenshots
 * render on demand through the same FrameRenderer, so they work in both cases.
 */
#include "engine/present/Presenter.h"

#include <algorithm>
#include <cstdio>

#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"
#include "engine/present/FontCache.h"

namespace engine {
namespace {
// After the render system decides visibility, the UI lays out and the
// immediate-mode phase records its draws.
constexpr int kPresentOrder = 200;
}  // namespace

Presenter::Presenter(World& world, PresenterSettings settings) : world_(world) {
    if (settings.window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Debug::Log(std::string("Window: no display (") + SDL_GetError() + "); running headless");
        } else {
            // Fingers arrive as touches; the input system makes the mouse
            // from the first one itself.
            SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
            window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, Screen::width(), Screen::height(),
                                       SDL_WINDOW_RESIZABLE);
            if (!window_) {
                Debug::Log(std::string("Window: cannot open one (") + SDL_GetError() +
                           "); running headless");
                // The destructor releases the video subsystem only when window_ is set, so this
                // path has to release it here.
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            } else {
                Debug::Log("Window: opened at " + std::to_string(Screen::width()) + "x" +
                           std::to_string(Screen::height()));
            }
        }
    }
    // The hook captures this, so it must be removed before the presenter goes.
    hook_ = world_.AddFrameHook(
        FramePhase::Presentation, [this] { Present(); }, kPresentOrder);
}

Presenter::~Presenter() {
    world_.RemoveFrameHook(hook_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Presenter& Presenter::Install(World& world, PresenterSettings settings) {
    // A second call returns the first presenter and ignores the new settings.
    if (Presenter* existing = world.GetService<Presenter>()) return *existing;
    return world.AddService(std::make_unique<Presenter>(world, std::move(settings)));
}

Presenter* Presenter::Get() {
    World* world = World::Current();
    return world ? world->GetService<Presenter>() : nullptr;
}

void Presenter::RenderFrame() {
    frame_.Render(FontCache::Get(), [this](CanvasPainter& p) {
        if (overlay_) DrawOverlay(p);
    });
}

bool Presenter::SaveScreenshot(const std::filesystem::path& path) {
    // Draws first, because a headless run has no recent frame; the overlay is in the picture if it
    // is on.
    RenderFrame();
    if (!frame_.SavePng(path)) return false;
    Debug::Log("Screenshot: " + path.string());
    return true;
}

void Presenter::Present() {
    if (InputSystem* input = InputSystem::Get(); input && input->GetKeyDown(KeyCode::F3))
        overlay_ = !overlay_;
    const uint64_t now = SDL_GetPerformanceCounter();
    // Zero means no earlier call, so the first frame records no time. Later, 160000 ticks at
    // 10000000 per second give 16 ms.
    if (lastPresent_ != 0) {
        frameTimes_[next_] = static_cast<float>(static_cast<double>(now - lastPresent_) * 1000.0 /
                                                static_cast<double>(SDL_GetPerformanceFrequency()));
        next_ = (next_ + 1) % frameTimes_.size();
        filled_ = std::min(filled_ + 1, frameTimes_.size());
    }
    lastPresent_ = now;
    if (!window_ || minimised_) return;
    RenderFrame();
    // Fetched every frame, as SDL invalidates a window's surface when the window is resized.
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    SDL_Surface* picture = frame_.surface();
    if (!shown || !picture) return;
    // Null rectangles mean the whole of both surfaces, so the picture is stretched if their sizes
    // differ.
    SDL_BlitScaled(picture, nullptr, shown, nullptr);
    SDL_UpdateWindowSurface(window_);
}

void Presenter::DrawOverlay(CanvasPainter& painter) {
    float last = 0.0f, sum = 0.0f, worst = 0.0f;
    for (size_t i = 0; i < filled_; ++i) {
        const float t = frameTimes_[i];
        sum += t;
        worst = std::max(worst, t);
    }
    // Adding the array size before the step back avoids going below zero: with next_ at 0, the
    // newest entry is (0 + 120 - 1) % 120 = 119.
    if (filled_ > 0) last = frameTimes_[(next_ + frameTimes_.size() - 1) % frameTimes_.size()];
    // No samples give 0, which also keeps the fps division below from dividing by zero; an average
    // of 20 ms shows as 50 fps.
    const float average = filled_ ? sum / static_cast<float>(filled_) : 0.0f;
    char line[128];
    std::snprintf(line, sizeof line, "frame %.1f ms  avg %.1f  max %.1f  %.0f fps", last, average,
                  worst, average > 0.0f ? 1000.0f / average : 0.0f);
    painter.DrawLabel(line, 8.0f, 8.0f, 16, Color(1.0f, 1.0f, 0.4f, 1.0f), FontCache::Get());
    std::snprintf(line, sizeof line, "meshes %d  triangles %d  graphics %d",
                  frame_.sceneStats().renderersDrawn, frame_.sceneStats().trianglesDrawn,
                  frame_.graphicsDrawn());
    painter.DrawLabel(line, 8.0f, 32.0f, 16, Color(1.0f, 1.0f, 0.4f, 1.0f), FontCache::Get());
}

}  // namespace engine
