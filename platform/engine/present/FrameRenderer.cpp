/*
 * Builds one finished picture per call in a software surface that is remade when the screen size
 * changes. Render sorts the enabled cameras, rasterizes the scene through them, then has the
 * canvas painter add canvases, immediate-mode textures and the overlay. The rasterizer and the
 * painter's SDL renderer write to the same surface memory, so later steps cover earlier ones.
 * SavePng and pixels read what the last Render left there.
 */
#include "engine/present/FrameRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/image/PngWriter.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"

namespace engine {

FrameRenderer::FrameRenderer() = default;

FrameRenderer::~FrameRenderer() {
    // Teardown runs opposite to creation: the painter uses renderer_, and renderer_ draws into
    // surface_.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool FrameRenderer::EnsureSize(int width, int height) {
    // An unchanged size keeps the surface; a new size frees it, so pointers taken earlier from
    // surface() or pixels() must not be kept across a resize.
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    // Cleared because creating the surface may fail below, and the destructor would then destroy
    // the old renderer a second time.
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        Debug::LogError(std::string("Render: cannot make a frame of ") + std::to_string(width) +
                        "x" + std::to_string(height) + ": " + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Debug::LogError(std::string("Render: no software renderer: ") + SDL_GetError());
        // If the surface stayed, a later call at the same size would match it and return true with
        // no renderer.
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painter_ = std::make_unique<CanvasPainter>(renderer_, pixels());
    return true;
}

PixelTarget FrameRenderer::pixels() const {
    if (!surface_) return {};
    // SDL gives the pitch in bytes; at four bytes per pixel a pitch of 7680 is a row step of 1920
    // pixels.
    return PixelTarget{static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                       surface_->pitch / 4};
}

void FrameRenderer::Render(FontCache* fonts, const std::function<void(CanvasPainter&)>& overlay) {
    if (!EnsureSize(Screen::width(), Screen::height())) return;
    PixelTarget screen = pixels();
    RenderSystem* system = RenderSystem::Get();
    std::vector<Camera*> cameras;
    if (system) {
        for (Camera* c : system->cameras()) {
            if (c->isActiveAndEnabled()) cameras.push_back(c);
        }
        // Texture cameras go first, so screen cameras can show what was drawn this frame. Screen
        // depths 0 and -1 with a texture camera at 5 give the order 5, -1, 0; equal depths keep
        // the system's order.
        std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
            const bool at = a->targetTexture.Get() != nullptr, bt = b->targetTexture.Get() != nullptr;
            if (at != bt) return at;
            return a->depth < b->depth;
        });
    }
    // Black under everything, unless the first camera on the screen paints
    // all of it anyway.
    const auto firstOnScreen = std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) {
        return c->targetTexture.Get() == nullptr;
    });
    const bool covered = firstOnScreen != cameras.end() &&
                         ((*firstOnScreen)->clearFlags == CameraClearFlags::SolidColor ||
                          (*firstOnScreen)->clearFlags == CameraClearFlags::Skybox) &&
                         (*firstOnScreen)->rect.x <= 0.0f && (*firstOnScreen)->rect.y <= 0.0f &&
                         (*firstOnScreen)->rect.xMax() >= 1.0f && (*firstOnScreen)->rect.yMax() >= 1.0f;
    if (!covered) {
        // Filled row by row, since the pitch may be wider than the picture.
        for (int y = 0; y < screen.height; ++y)
            std::fill_n(screen.pixels + y * screen.pitch, screen.width, PixelTarget::Pack(0, 0, 0, 255));
    }

    sceneStats_ = {};
    if (system) {
        // Fallback white light, shining mostly downward; the first enabled directional light
        // replaces it and later ones are ignored.
        Vector3 lightDir(0.3f, -1.0f, 0.45f);
        Color lightColor(1.0f, 1.0f, 1.0f, 1.0f);
        for (const Light* light : system->lights()) {
            if (light->type != LightType::Directional || !light->isActiveAndEnabled()) continue;
            lightDir = light->transform()->forward();
            // An intensity of 2 counts as 1.5, so a red of 0.8 becomes 1.2; channels can exceed 1.
            const float k = std::clamp(light->intensity, 0.0f, 1.5f);
            lightColor = Color(light->color.r * k, light->color.g * k, light->color.b * k, 1.0f);
            break;
        }
        const std::vector<Renderer*> renderers = system->renderers();
        const std::vector<ParticleSystem*> particles = system->particleSystems();
        for (Camera* camera : cameras) {
            Texture2D* target = camera->targetTexture.Get();
            if (!target) {
                rasterizer_.DrawCamera(*camera, renderers, lightDir, lightColor, screen, particles);
            } else {
                // Drawn top-down like the screen, then stored bottom-up.
                const int w = target->width(), h = target->height();
                // One buffer serves each texture camera in turn, so it is resized and blacked out
                // before every use.
                offscreen_.assign(static_cast<size_t>(w) * static_cast<size_t>(h),
                                  PixelTarget::Pack(0, 0, 0, 255));
                rasterizer_.DrawCamera(*camera, renderers, lightDir, lightColor,
                                       PixelTarget{offscreen_.data(), w, h, w}, particles);
                std::vector<Color32> out(offscreen_.size());
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const uint32_t p = offscreen_[static_cast<size_t>(y * w + x)];
                        // Flips the rows: with h = 4, drawn row 0 is stored in row 3 and row 3 in
                        // row 0.
                        out[static_cast<size_t>((h - 1 - y) * w + x)] =
                            Color32(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF, p >> 24);
                    }
                }
                target->SetPixels32(out);
                target->Apply();
            }
            sceneStats_.renderersDrawn += rasterizer_.stats().renderersDrawn;
            sceneStats_.trianglesDrawn += rasterizer_.stats().trianglesDrawn;
        }
    }
    painter_->DrawCanvases(screen.height, fonts);
    if (World* world = World::Current()) {
        if (const ImmediateGui* gui = world->GetService<ImmediateGui>()) {
            // Lower depths draw over higher ones; equal depths in call order.
            std::vector<GuiDrawCommand> draws = gui->lastFrame();
            // Sorts a copy, leaving the gui's own list in call order; depths 0, 5, 0 draw as 5, 0,
            // 0.
            std::stable_sort(draws.begin(), draws.end(),
                             [](const GuiDrawCommand& a, const GuiDrawCommand& b) {
                                 return a.depth > b.depth;
                             });
            for (const GuiDrawCommand& d : draws)
                painter_->DrawScreenTexture(d.position, d.texture.Get(), d.color);
        }
    }
    // Calling an empty std::function would throw.
    if (overlay) overlay(*painter_);
    // SDL may hold draw commands in a queue; the flush puts them into the surface before its
    // pixels are read.
    SDL_RenderFlush(renderer_);
}

bool FrameRenderer::SavePng(const std::filesystem::path& path) const {
    if (!surface_) {
        Debug::LogError("Render: no frame to write to " + path.string());
        return false;
    }
    return PngWriter::Write(path, surface_->w, surface_->h,
                            static_cast<const uint8_t*>(surface_->pixels),
                            static_cast<size_t>(surface_->pitch));
}

}  // namespace engine
