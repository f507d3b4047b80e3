#pragma once
// The one software renderer of the game: it draws a world's frame into an
// offscreen RGBA surface at the screen's size, cameras first (by depth,
// each into its viewport; cameras with a target texture into that texture
// before the screen's), then every canvas, the immediate-mode draws and
// any overlay. The window, screenshots and tests all read this surface,
// so a picture needs no display.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/present/CanvasPainter.h"
#include "engine/render/PixelTarget.h"
#include "engine/render/SceneRasterizer.h"

namespace engine {

class FontCache;

class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws the current world now. `fonts` may be null (no text);
    // `overlay` draws last, on top of everything.
    void Render(FontCache* fonts, const std::function<void(CanvasPainter&)>& overlay = {});

    // The last frame; null before the first Render.
    SDL_Surface* surface() const { return surface_; }
    PixelTarget pixels() const;
    // Writes the last frame as a PNG file; false (logged) on failure.
    bool SavePng(const std::filesystem::path& path) const;

    const SceneRasterizer::Stats& sceneStats() const { return sceneStats_; }
    int graphicsDrawn() const { return painter_ ? painter_->graphicsDrawn() : 0; }

private:
    bool EnsureSize(int width, int height);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<CanvasPainter> painter_;
    SceneRasterizer rasterizer_;
    SceneRasterizer::Stats sceneStats_;
    std::vector<uint32_t> offscreen_;
};

}  // namespace engine
