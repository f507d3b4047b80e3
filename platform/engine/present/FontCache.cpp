/*
 * Rasterises glyphs through SDL_ttf and keeps each result until the cache is destroyed. GetGlyph
 * answers from its map, and on a miss asks FaceFor for a face, which starts the library and opens
 * the font on demand. The first failure to start or open sets a shared flag that stops loading for
 * every size and style, while glyphs already stored are still returned.
 */
#include "engine/present/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

struct FontCache::Face {
    explicit Face(TTF_Font* f) : font(f) {}
    ~Face() { TTF_CloseFont(font); }
    TTF_Font* font;
};

FontCache::FontCache(FontSettings settings) : settings_(std::move(settings)) {}

FontCache::~FontCache() {
    for (auto& [key, glyph] : glyphs_) SDL_FreeSurface(glyph.surface);
    // Faces must close while SDL_ttf is still running, so they go before TTF_Quit rather than with
    // the members.
    faces_.clear();
    if (started_) TTF_Quit();
}

FontCache& FontCache::Install(World& world, FontSettings settings) {
    // An existing cache wins, and the `settings` passed are then ignored.
    if (FontCache* existing = world.GetService<FontCache>()) return *existing;
    return world.AddService(std::make_unique<FontCache>(std::move(settings)));
}

FontCache* FontCache::Get() {
    World* world = World::Current();
    return world ? &Install(*world) : nullptr;
}

FontCache::Face* FontCache::FaceFor(int pixelSize, bool bold, bool italic) {
    if (failed_) return nullptr;
    const auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
    if (!started_) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("Text: cannot start the font rasteriser (") +
                            TTF_GetError() + "); text is not drawn");
            failed_ = true;
            return nullptr;
        }
        started_ = true;
    }
    const std::string& path = bold ? settings_.bold : settings_.regular;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Debug::LogError("Text: no font at " + path + " (" + TTF_GetError() +
                        "); text is not drawn");
        failed_ = true;
        return nullptr;
    }
    if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    return faces_.emplace(key, std::make_unique<Face>(font)).first->second.get();
}

const FontCache::Glyph& FontCache::GetGlyph(uint32_t codePoint, int pixelSize, bool bold,
                                            bool italic) {
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_tuple(codePoint, pixelSize, bold, italic);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph glyph;
    if (Face* face = FaceFor(pixelSize, bold, italic)) {
        glyph.lineHeight = TTF_FontHeight(face->font);
        if (TTF_GlyphIsProvided32(face->font, codePoint)) {
            SDL_Surface* s =
                TTF_RenderGlyph32_Blended(face->font, codePoint, SDL_Color{255, 255, 255, 255});
            if (s) {
                // The converted copy is the one kept; the rasteriser's surface is freed at once.
                glyph.surface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(s);
            }
        }
    }
    // Empty results are stored too, so a missing glyph is not tried again. Map nodes do not move,
    // so the returned reference survives later insertions.
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
