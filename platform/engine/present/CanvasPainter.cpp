/*
 * Draws the UI by turning graphics into coloured or textured quads and triangle fans for an SDL
 * renderer. DrawCanvases takes the graphics in draw order; DrawGraphic stores the graphic's matrix
 * and canvas mode in frame_, sets the clip and hands over to the drawing method for its type, so
 * ToSurface depends on DrawGraphic having run first. Quads that land upright on the screen take a
 * short cut: textured ones become a plain copy and untextured ones are written straight into the
 * frame's pixels. Renderer copies of textures are cached by instance id, refreshed when the source
 * changes and freed after a long time unused.
 */
#include "engine/present/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/present/FontCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClip.h"

namespace engine {
namespace {

// Textures not drawn for this many frames give their renderer copy back.
constexpr uint64_t kUnusedFrames = 600;

// Clamps before scaling, so components above 1 saturate instead of wrapping, and adds 0.5 to round
// to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The rect's uv inside the sprite's texture, bottom-left origin.
Rect SpriteUv(const Sprite& sprite) {
    const Texture2D* tex = sprite.texture();
    if (!tex) return Rect(0, 0, 1, 1);
    // The sprite's rect is in texture pixels: one at x 64, 32 wide, in a texture 256 wide gives u
    // 0.25 and width 0.125.
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const Rect& r = sprite.rect();
    return Rect(r.x / tw, r.y / th, r.width / tw, r.height / th);
}

// Where a ray from `p` along `d` leaves the rect.
Vector2 ExitPoint(const Rect& r, Vector2 p, Vector2 d) {
    // Takes the smallest distance to a side the ray is heading for. Components within 1e-6 of zero
    // are skipped: the cosine of 90 degrees comes out near -4e-8, and with a pivot on the left
    // edge that would give t = 0 and collapse the point onto the pivot.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - p.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - p.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - p.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - p.y) / d.y);
    return {p.x + d.x * t, p.y + d.y * t};
}

}  // namespace

CanvasPainter::CanvasPainter(SDL_Renderer* renderer, PixelTarget target)
    : renderer_(renderer), target_(target), clip_{0, 0, target.width, target.height} {}

// The textures belong to the renderer, so the painter has to be destroyed while the renderer still
// exists.
CanvasPainter::~CanvasPainter() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [s, t] : glyphs_) SDL_DestroyTexture(t);
}

void CanvasPainter::DrawCanvases(int screenHeight, FontCache* fonts) {
    screenHeight_ = screenHeight;
    fonts_ = fonts;
    graphicsDrawn_ = 0;
    // Advanced before drawing, because TextureFor stamps the textures it hands out with this
    // number and Purge measures their age against it.
    ++frameCount_;
    for (Graphic* g : EventSystem::GraphicsInDrawOrder()) DrawGraphic(*g);
    // Without this, the clip of the last graphic would still cut whatever is drawn next.
    SetClip(nullptr);
    // Runs after the graphics are drawn, so no texture is freed while a draw method holds it. With
    // a check every 120 frames, a texture goes between 601 and 720 frames after its last use.
    if (frameCount_ % 120 == 0) Purge();
}

// Maps a point from the graphic's local space to surface pixels. World-space canvases also go
// through the main camera; without one, the world position is taken as the screen position. The
// final subtraction turns y up into y down: on a screen 1080 high, y 100 becomes 980.
SDL_FPoint CanvasPainter::ToSurface(float x, float y) const {
    Vector3 p = frame_.toWorld.MultiplyPoint3x4({x, y, 0.0f});
    if (frame_.worldSpace) {
        if (const Camera* cam = Camera::main()) p = cam->WorldToScreenPoint(p);
    }
    return SDL_FPoint{p.x, static_cast<float>(screenHeight_) - p.y};
}

void CanvasPainter::DrawGraphic(const Graphic& g) {
    const Color color = g.GetRenderColor();
    // Alpha this low rounds to byte 0 in ToSdl, so nothing visible is lost. Leaving here also
    // skips TextureFor, so the texture of a graphic that stays invisible ages towards Purge.
    if (color.a <= 0.001f) return;
    const RectTransform* rt = g.rectTransform();
    if (!rt) return;
    const Canvas* canvas = g.canvas();
    frame_.toWorld = rt->localToWorldMatrix();
    // The root canvas decides the mode, so graphics on a nested canvas are projected the same way
    // as the rest of their tree.
    frame_.worldSpace = canvas && canvas->rootCanvas() &&
                        canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace;
    if (auto clip = UiClip::ScreenClipRect(g)) {
        // The clip has its origin at the bottom left and SDL at the top left, so the clip's top
        // edge becomes the rect's y: with a screen height of 1080 and yMax 300.4, y is 1080 - 301
        // = 779.
        SDL_Rect r{static_cast<int>(std::floor(clip->xMin())),
                   screenHeight_ - static_cast<int>(std::ceil(clip->yMax())),
                   static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
        if (r.w <= 0 || r.h <= 0) return;
        SetClip(&r);
    } else {
        SetClip(nullptr);
    }
    // Counts graphics that passed the alpha, transform and clip tests, even when the type's method
    // then draws nothing, as with a fill amount of 0.
    ++graphicsDrawn_;
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
        DrawImage(*image, color);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
        DrawRawImage(*raw, color);
    } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
        DrawText(*text);
    }
}

// Sliced and filled images return from inside the switch once drawn; whatever breaks out of it is
// drawn as one quad stretched over the drawing rect. A null texture, from a missing sprite or a
// failed upload, gives a plain coloured shape.
void CanvasPainter::DrawImage(const Image& image, const Color& color) {
    const Sprite* sprite = image.overrideSprite();
    SDL_Texture* texture = sprite && sprite->texture() ? TextureFor(*sprite->texture()) : nullptr;
    const Rect uv = sprite ? SpriteUv(*sprite) : Rect(0, 0, 1, 1);
    const Rect draw = image.GetDrawingRect();
    switch (image.type()) {
        case Image::Type::Sliced: {
            const Vector4 border = sprite ? sprite->border() : Vector4();
            // Without borders the nine cells would amount to a single one, so this falls through
            // to the plain quad.
            if (!sprite || (border.x <= 0 && border.y <= 0 && border.z <= 0 && border.w <= 0)) break;
            const Texture2D* tex = sprite->texture();
            const float tw = tex ? static_cast<float>(tex->width()) : 1.0f;
            const float th = tex ? static_cast<float>(tex->height()) : 1.0f;
            const float ppu = std::max(image.pixelsPerUnit(), 1e-4f);
            // Borders are left, bottom, right, top in texture pixels; dividing by pixels per unit
            // gives local units, so 10 pixels at 2 per unit take up 5.
            float l = border.x / ppu, b = border.y / ppu, r = border.z / ppu, t = border.w / ppu;
            // Borders wider than the rect shrink together.
            if (l + r > draw.width && l + r > 0) {
                // With borders of 20 and 40 in a rect 30 wide, k is 0.5: they become 10 and 20 and
                // the middle column has no width.
                const float k = draw.width / (l + r);
                l *= k;
                r *= k;
            }
            if (b + t > draw.height && b + t > 0) {
                const float k = draw.height / (b + t);
                b *= k;
                t *= k;
            }
            const float xs[4] = {draw.xMin(), draw.xMin() + l, draw.xMax() - r, draw.xMax()};
            const float ys[4] = {draw.yMin(), draw.yMin() + b, draw.yMax() - t, draw.yMax()};
            // The texture cuts use the unscaled borders, so corners that had to shrink still show
            // their whole picture, only smaller.
            const float us[4] = {uv.xMin(), uv.xMin() + border.x / tw, uv.xMax() - border.z / tw,
                                 uv.xMax()};
            const float vs[4] = {uv.yMin(), uv.yMin() + border.y / th, uv.yMax() - border.w / th,
                                 uv.yMax()};
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    Quad(Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                         Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color, texture);
                }
            }
            return;
        }
        case Image::Type::Filled: {
            const float fill = image.fillAmount();
            if (fill <= 0.0f) return;
            const auto method = image.fillMethod();
            if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
                // The drawing rect is already cut; cut the picture alike.
                const bool horizontal = method == Image::FillMethod::Horizontal;
                // Origin 1 means the right or top side. With uv from 0 to 1 and a fill of 0.25,
                // the part then starts at 0.75 instead of 0.
                const bool fromMax = image.fillOrigin() == 1;
                Rect part = uv;
                if (horizontal) {
                    part.width = uv.width * fill;
                    if (fromMax) part.x = uv.xMax() - part.width;
                } else {
                    part.height = uv.height * fill;
                    if (fromMax) part.y = uv.yMax() - part.height;
                }
                Quad(draw, part, color, texture);
                return;
            }
            // A sweep around a pivot: the centre, an edge's middle or a corner.
            float lo = 0.0f, range = 360.0f;
            Vector2 pivot = draw.center();
            // The mask keeps the origin inside the four-entry tables below.
            const int o = image.fillOrigin() & 3;
            if (method == Image::FillMethod::Radial360) {
                // Angles run counterclockwise from the right with y up, so origins 0 to 3 start at
                // the bottom, right, top and left.
                const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
                lo = starts[o];
            } else if (method == Image::FillMethod::Radial180) {
                range = 180.0f;
                // Origins 0 to 3 are the middles of the bottom, left, top and right edges. Each
                // start angle makes the half turn cover the inside of the rect: from the bottom
                // edge it runs from 0 to 180 degrees.
                const Vector2 pivots[4] = {{draw.center().x, draw.yMin()},
                                           {draw.xMin(), draw.center().y},
                                           {draw.center().x, draw.yMax()},
                                           {draw.xMax(), draw.center().y}};
                const float starts[4] = {0.0f, -90.0f, 180.0f, 90.0f};
                pivot = pivots[o];
                lo = starts[o];
            } else {
                range = 90.0f;
                // Origins 0 to 3 are the bottom-left, top-left, top-right and bottom-right
                // corners, each paired with the start of the quarter turn that faces into the
                // rect. Pivots and starts have to be changed together.
                const Vector2 pivots[4] = {{draw.xMin(), draw.yMin()},
                                           {draw.xMin(), draw.yMax()},
                                           {draw.xMax(), draw.yMax()},
                                           {draw.xMax(), draw.yMin()}};
                const float starts[4] = {0.0f, 270.0f, 180.0f, 90.0f};
                pivot = pivots[o];
                lo = starts[o];
            }
            const float sweep = range * fill;
            // A clockwise fill starts at the far end of the range and runs back. A quarter turn
            // from the bottom-left corner, half filled, goes from 90 down to 45 degrees.
            const float from = image.fillClockwise() ? lo + range : lo;
            const float dir = image.fillClockwise() ? -1.0f : 1.0f;
            // Keeps the density at 64 steps per full turn, so a sweep of 90 degrees gets 16, with
            // at least 2 for tiny sweeps.
            const int steps = std::max(2, static_cast<int>(std::ceil(64.0f * sweep / 360.0f)));
            // The pivot goes in first because Fan uses the first point as the corner shared by its
            // triangles.
            std::vector<SDL_FPoint> points{{pivot.x, pivot.y}};
            for (int k = 0; k <= steps; ++k) {
                const float a = (from + dir * sweep * static_cast<float>(k) / steps) * Mathf::Deg2Rad;
                const Vector2 p = ExitPoint(draw, pivot, {std::cos(a), std::sin(a)});
                points.push_back({p.x, p.y});
            }
            // Passes the full rect and uv, not the swept part, so the picture stays in place and
            // is uncovered rather than squeezed.
            Fan(points, draw, uv, color, texture);
            return;
        }
        default:
            break;
    }
    Quad(draw, uv, color, texture);
}

void CanvasPainter::DrawRawImage(const RawImage& image, const Color& color) {
    const Texture2D* tex = image.texture();
    const RectTransform* rt = image.rectTransform();
    // DrawGraphic has already turned away graphics without a RectTransform, so rt is not checked
    // here.
    Quad(rt->rect(), image.uvRect(), color, tex ? TextureFor(*tex) : nullptr);
}

void CanvasPainter::Quad(const Rect& r, const Rect& uv, const Color& color, SDL_Texture* texture) {
    const SDL_Color c = ToSdl(color);
    // AxisAlignedQuad relies on this corner order: bottom-left, top-left, top-right, bottom-right.
    const SDL_FPoint p[4] = {ToSurface(r.xMin(), r.yMin()), ToSurface(r.xMin(), r.yMax()),
                             ToSurface(r.xMax(), r.yMax()), ToSurface(r.xMax(), r.yMin())};
    // Renderer textures are stored top row first.
    const SDL_FPoint t[4] = {{uv.xMin(), 1.0f - uv.yMin()},
                             {uv.xMin(), 1.0f - uv.yMax()},
                             {uv.xMax(), 1.0f - uv.yMax()},
                             {uv.xMax(), 1.0f - uv.yMin()}};
    // Rotated, skewed or mirrored quads, and uv rects a copy cannot express, are refused before
    // anything is drawn and go on as two triangles.
    if (AxisAlignedQuad(p, uv, c, texture)) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{p[i], c, t[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

bool CanvasPainter::AxisAlignedQuad(const SDL_FPoint (&p)[4], const Rect& uv, const SDL_Color& c,
                                    SDL_Texture* texture) {
    // Corners bottom-left, top-left, top-right, bottom-right, unmirrored:
    // the renderer fills and copies such rects far faster than triangles.
    constexpr float kEps = 1e-3f;
    // Surface y grows downwards, so an upright quad has its bottom-left corner at the larger y. A
    // half turn or a mirrored axis fails the last two tests.
    const bool aligned = std::fabs(p[0].x - p[1].x) < kEps && std::fabs(p[2].x - p[3].x) < kEps &&
                         std::fabs(p[1].y - p[2].y) < kEps && std::fabs(p[0].y - p[3].y) < kEps &&
                         p[3].x > p[0].x && p[0].y > p[1].y;
    if (!aligned) return false;
    const SDL_FRect dst{p[0].x, p[1].y, p[3].x - p[0].x, p[0].y - p[1].y};
    if (!texture) {
        FillRect(dst, c);
        return true;
    }
    int tw = 0, th = 0;
    if (uv.width <= 0.0f || uv.height <= 0.0f || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0)
        return false;
    // Converts uv to whole texels counted from the top row. For a 256 by 128 texture, uv x 0.25, y
    // 0.5, width 0.125, height 0.25 gives x 64, y (1 - 0.75) * 128 = 32, and a size of 32 by 32.
    const SDL_Rect src{static_cast<int>(std::lround(uv.xMin() * static_cast<float>(tw))),
                       static_cast<int>(std::lround((1.0f - uv.yMax()) * static_cast<float>(th))),
                       static_cast<int>(std::lround(uv.width * static_cast<float>(tw))),
                       static_cast<int>(std::lround(uv.height * static_cast<float>(th)))};
    // A part narrower than half a texel rounds to nothing; triangles can still sample it.
    if (src.w <= 0 || src.h <= 0) return false;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    // The modulation is state of the cached texture, which other graphics may share, so it goes
    // back to neutral after the copy.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void CanvasPainter::FillRect(const SDL_FRect& dst, const SDL_Color& c) {
    if (!target_.pixels) return;
    // Straight into the frame, after whatever the renderer still holds, so
    // the draw order stays.
    SDL_RenderFlush(renderer_);
    // Clamping first keeps coordinates far off the screen within the range of the integer
    // conversion. The edges are rounded rather than the size: 10.4 to 20.6 fills columns 10 to 20,
    // the end being exclusive.
    int x0 = static_cast<int>(std::lround(std::clamp(dst.x, -1.0f, 1e6f)));
    int x1 = static_cast<int>(std::lround(std::clamp(dst.x + dst.w, -1.0f, 1e6f)));
    int y0 = static_cast<int>(std::lround(std::clamp(dst.y, -1.0f, 1e6f)));
    int y1 = static_cast<int>(std::lround(std::clamp(dst.y + dst.h, -1.0f, 1e6f)));
    // SDL's clip has no effect on direct pixel writes, so the rect is cut here against the copy
    // SetClip keeps.
    x0 = std::max(x0, clip_.x);
    y0 = std::max(y0, clip_.y);
    x1 = std::min(x1, clip_.x + clip_.w);
    y1 = std::min(y1, clip_.y + clip_.h);
    if (x0 >= x1 || y0 >= y1 || c.a == 0) return;
    if (c.a == 255) {
        const uint32_t packed = PixelTarget::Pack(c.r, c.g, c.b, 255);
        // The pitch counts pixels, not bytes, as it is added to a pointer to 32-bit values.
        for (int y = y0; y < y1; ++y) std::fill(target_.pixels + y * target_.pitch + x0, target_.pixels + y * target_.pitch + x1, packed);
        return;
    }
    // dst = src * a + dst * (1 - a) in 8-bit steps, two channels per
    // multiply (red with blue, green with alpha); x / 255 is taken as
    // (x + 128 + ((x + 128) >> 8)) >> 8, exact for these products.
    const uint32_t a = c.a, ia = 255u - a;
    // Each channel sits in its own 16-bit half. Source and destination weights add up to 255, so a
    // half reaches at most 255 * 255 = 65025 and never carries into its neighbour, even with the
    // rounding added. Red 200 at alpha 128 over 100 gives 25600 + 12700 = 38300, which comes out
    // as 150.
    const uint32_t srcRb = (static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.b) << 16) * a;
    // The alpha half uses 255 as its source value, so an opaque frame stays opaque after blending.
    const uint32_t srcGa = (static_cast<uint32_t>(c.g) | 255u << 16) * a;
    auto div255 = [](uint32_t x) {
        x += 0x00800080u;
        return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = target_.pixels + y * target_.pitch;
        for (int x = x0; x < x1; ++x) {
            const uint32_t d = row[x];
            const uint32_t rb = div255(srcRb + (d & 0x00FF00FFu) * ia);
            const uint32_t ga = div255(srcGa + ((d >> 8) & 0x00FF00FFu) * ia);
            row[x] = rb | ga << 8;
        }
    }
}

// The renderer's clip and clip_ must change together, since FillRect bypasses the renderer. Set
// the clip through here rather than through SDL directly.
void CanvasPainter::SetClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
    clip_ = clip ? *clip : SDL_Rect{0, 0, target_.width, target_.height};
}

// Draws a polygon as triangles around its first point. `r` is the area that `uv` covers as a
// whole, so a point's texture position follows from where it lies in `r`; the points need not fill
// it.
void CanvasPainter::Fan(const std::vector<SDL_FPoint>& local, const Rect& r, const Rect& uv,
                        const Color& color, SDL_Texture* texture) {
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    for (const SDL_FPoint& p : local) {
        // A rect without width or height would divide by zero; its points take the start of the uv
        // range instead.
        const float fu = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
        const float fv = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
        vertices_.push_back(SDL_Vertex{ToSurface(p.x, p.y), c,
                                       {uv.x + fu * uv.width, 1.0f - (uv.y + fv * uv.height)}});
    }
    std::vector<int> indices;
    // N points give N - 2 triangles, so 18 points make 16 and fewer than three make none.
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

// Takes `r` in surface pixels with y down, so neither frame_ nor ToSurface is involved. The whole
// texture is stretched over it, and the clip is left cleared afterwards.
void CanvasPainter::DrawScreenTexture(const Rect& r, const Texture2D* tex, const Color& color) {
    SetClip(nullptr);
    const SDL_Color c = ToSdl(color);
    SDL_Texture* texture = tex ? TextureFor(*tex) : nullptr;
    const SDL_FPoint p[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()},
                             {r.xMin(), r.yMax()}};
    const SDL_FPoint t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{p[i], c, t[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

// Returns the renderer's copy of a texture, uploading it on first use or after a change. The
// pointer stays owned by the cache.
SDL_Texture* CanvasPainter::TextureFor(const Texture2D& tex) {
    CachedTexture& entry = textures_[tex.GetInstanceID()];
    entry.lastUsed = frameCount_;
    // Changed pixels are noticed through applyCount alone; the pixels themselves are not compared.
    if (entry.texture && entry.applyCount == tex.applyCount() && entry.width == tex.width() &&
        entry.height == tex.height()) {
        return entry.texture;
    }
    // An SDL texture cannot be resized, so a new size needs a new one; with the same size the
    // existing one is just refilled.
    if (entry.texture && (entry.width != tex.width() || entry.height != tex.height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, tex.width(), tex.height());
        // The entry stays in the cache without a texture, so the next call tries again.
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    // Texture rows run from the bottom; the renderer's from the top.
    const auto& pixels = tex.pixels32();
    std::vector<Color32> flipped(pixels.size());
    const auto w = static_cast<size_t>(tex.width()), h = static_cast<size_t>(tex.height());
    for (size_t y = 0; y < h; ++y)
        std::copy_n(pixels.data() + (h - 1 - y) * w, w, flipped.data() + y * w);
    // The pitch here is in bytes, four per pixel.
    SDL_UpdateTexture(entry.texture, nullptr, flipped.data(), static_cast<int>(w * 4));
    entry.applyCount = tex.applyCount();
    entry.width = tex.width();
    entry.height = tex.height();
    return entry.texture;
}

// Keyed by the surface's address, and Purge does not touch these entries, so a surface has to keep
// its address and picture for as long as the painter lives.
SDL_Texture* CanvasPainter::GlyphTexture(SDL_Surface* surface) {
    if (auto it = glyphs_.find(surface); it != glyphs_.end()) return it->second;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    glyphs_.emplace(surface, t);
    return t;
}

void CanvasPainter::Purge() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frameCount_ - it->second.lastUsed > kUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            // erase returns the next entry, so the loop advances by itself only when nothing was
            // removed. A purged texture is simply uploaded again by TextureFor if it is drawn
            // later.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
