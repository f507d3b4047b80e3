#pragma once
// Draws the canvases of a world through an SDL renderer, in the order the
// event system hits them (canvases by sorting order, graphics depth first
// in sibling order): images as their sprite or their colour (simple,
// nine-sliced where the sprite has a border, filled bars and sweeps), raw
// images, and text glyph by glyph in the lines and styled runs the text's
// own layout made. Scroll views clip their content; canvas groups fade.
// Immediate-mode draws go over the top through DrawScreenTexture.
// It keeps one renderer texture per texture it has drawn, rebuilt when
// the texture's pixels were applied again, dropped when unused a while.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/PixelTarget.h"

namespace engine {

class FontCache;
class Graphic;
class Image;
class RawImage;
class Text;
class Texture2D;

class CanvasPainter {
public:
    // `target` is the renderer's own surface: solid rects go straight into it.
    CanvasPainter(SDL_Renderer* renderer, PixelTarget target);
    ~CanvasPainter();
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;

    // Every graphic of every active canvas; `fonts` may be null (no text).
    void DrawCanvases(int screenHeight, FontCache* fonts);
    // A line of text on a dark box, top-left at (x, y) in surface pixels:
    // the frame-time overlay.
    void DrawLabel(const std::string& text, float x, float y, int pixelSize, const Color& color,
                   FontCache* fonts);
    // A texture (or the colour alone, without one) over a rect in surface
    // pixels: the immediate-mode draws.
    void DrawScreenTexture(const Rect& surfaceRect, const Texture2D* texture, const Color& color);
    int graphicsDrawn() const { return graphicsDrawn_; }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int applyCount = -1;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    // Local rect space of the graphic being drawn to surface pixels.
    struct Frame {
        Matrix4x4 toWorld;
        bool worldSpace = false;
    };

    void DrawGraphic(const Graphic& g);
    void DrawImage(const Image& image, const Color& color);
    void DrawRawImage(const RawImage& image, const Color& color);
    void DrawText(const Text& text);
    // A local-space rect with texture coordinates (0..1 from the bottom
    // left of the texture); no texture fills with the colour.
    void Quad(const Rect& r, const Rect& uv, const Color& color, SDL_Texture* texture);
    // Draws the quad as a filled or copied rect when it is one; false
    // (nothing drawn) when it is turned or mirrored.
    bool AxisAlignedQuad(const SDL_FPoint (&surfacePoints)[4], const Rect& uv, const SDL_Color& color,
                         SDL_Texture* texture);
    // A solid rect in surface pixels, blended, inside the current clip.
    void FillRect(const SDL_FRect& surfaceRect, const SDL_Color& color);
    // The renderer's clip and ours; null clips to the surface.
    void SetClip(const SDL_Rect* clip);
    void Fan(const std::vector<SDL_FPoint>& localPoints, const Rect& local, const Rect& uv,
             const Color& color, SDL_Texture* texture);
    SDL_FPoint ToSurface(float x, float y) const;
    SDL_Texture* TextureFor(const Texture2D& texture);
    SDL_Texture* GlyphTexture(SDL_Surface* surface);
    void Purge();

    SDL_Renderer* renderer_;
    PixelTarget target_;
    SDL_Rect clip_{0, 0, 0, 0};
    FontCache* fonts_ = nullptr;
    int screenHeight_ = 0;
    Frame frame_;
    uint64_t frameCount_ = 0;
    int graphicsDrawn_ = 0;
    std::unordered_map<int, CachedTexture> textures_;
    std::unordered_map<SDL_Surface*, SDL_Texture*> glyphs_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
