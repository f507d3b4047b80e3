// Text for the canvas painter: glyphs placed in the lines and runs that the
// text's own layout made, so a line breaks and fits the same way whether
// or not anything is drawn.

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/present/CanvasPainter.h"
#include "engine/present/FontCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Decodes the UTF-8 sequence at `i` and moves `i` past it; `i` must be below `s.size()`. The lead
// byte gives the length and its own low bits, and each continuation byte adds six more: E2 82 AC
// starts as 2, becomes 130, then 8364 (U+20AC).
uint32_t NextCodePoint(const std::string& s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t len = c < 0x80 ? 1
                       : (c & 0xE0) == 0xC0 ? 2
                       : (c & 0xF0) == 0xE0 ? 3
                       : (c & 0xF8) == 0xF0 ? 4
                                            : 0;
    // A stray continuation byte or a sequence cut off by the end of the string uses up one byte
    // and yields U+FFFD. Since `i` moves on every path, loops over a string end even on broken
    // input.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
    for (size_t k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3Fu);
    }
    i += len;
    return cp;
}

// `run` points into the vector handed to PlaceLines, so that vector must outlive the placed lines.
struct Styled {
    uint32_t codePoint;
    const TextRun* run;
};

// Lines are pieces of the visible text in order; what lies between them
// (a line break, the space a wrap ate) is skipped.
std::vector<std::vector<Styled>> PlaceLines(const std::vector<std::string>& lines,
                                            const std::vector<TextRun>& runs) {
    std::string visible;
    // One entry per byte of `visible`, not per character, so a byte offset finds its run directly.
    std::vector<size_t> runOf;
    for (size_t r = 0; r < runs.size(); ++r) {
        visible += runs[r].text;
        runOf.insert(runOf.end(), runs[r].text.size(), r);
    }
    std::vector<std::vector<Styled>> out;
    // The cursor only moves forward, so a repeated line matches its next occurrence. With "ab cd"
    // wrapped to "ab" and "cd", it stands at 2 after the first line, fails on " c", and matches at
    // 3.
    size_t cursor = 0;
    for (const std::string& line : lines) {
        while (cursor < visible.size() && visible.compare(cursor, line.size(), line) != 0) ++cursor;
        std::vector<Styled> placed;
        // A non-empty line that was not found has driven the cursor to the end and fails here, as
        // do the non-empty lines after it.
        if (cursor + line.size() <= visible.size()) {
            size_t i = cursor;
            const size_t end = cursor + line.size();
            while (i < end) {
                // Decoding moves `i`, so the start is kept: a character takes the style of the run
                // holding its first byte.
                const size_t at = i;
                const uint32_t cp = NextCodePoint(visible, i);
                placed.push_back({cp, &runs[runOf[at]]});
            }
            cursor = end;
        }
        // Empty and unmatched lines are pushed too, because a line's index sets its height in
        // DrawText.
        out.push_back(std::move(placed));
    }
    return out;
}

}  // namespace

void CanvasPainter::DrawText(const Text& text) {
    if (!fonts_ || !fonts_->available()) return;
    const RectTransform* rt = text.rectTransform();
    const Rect box = rt->rect();
    const int size = text.cachedFontSize();
    const float lineHeight = static_cast<float>(size) * text.lineSpacing();
    // Also guards the division by `lineHeight` below.
    if (lineHeight <= 0.0f) return;
    // Kept in a local for the whole draw, as the placed glyphs point into it.
    std::vector<TextRun> runs = text.GetRuns();
    const auto placed = PlaceLines(text.GetLines(), runs);
    size_t count = placed.size();
    if (text.verticalOverflow() == VerticalWrapMode::Truncate) {
        // Only whole lines are kept: a height of 50 with lines of 20 shows 2. The small addition
        // stops a quotient such as 2.9999 from losing a line that fits.
        count = std::min(count, static_cast<size_t>(std::floor(box.height / lineHeight + 1e-3f)));
    }
    // Pixels per local unit, for glyphs as sharp as the screen allows.
    const float pixelScale = std::max(std::fabs(rt->transform()->lossyScale().y), 1e-3f);
    const Color& own = text.color();
    const Color render = text.GetRenderColor();
    // The tint is the ratio of the rendered colour to the text's own, so a run with its own colour
    // fades alike: own alpha 0.8 rendered at 0.4 gives 0.5, which then scales each run's alpha. A
    // channel near zero has no usable ratio and counts as 1.
    auto channel = [](float r, float o) { return o > 1e-4f ? r / o : 1.0f; };
    const Color tint(channel(render.r, own.r), channel(render.g, own.g), channel(render.b, own.b),
                     channel(render.a, own.a));

    const int anchor = static_cast<int>(text.alignment());
    // The alignment value counts row by row, three columns to a row: 5 gives column 2 and row 1,
    // the right edge at middle height.
    const int column = anchor % 3, row = anchor / 3;
    // Uses the count left after truncation, so the lines actually drawn are what gets centred or
    // set on the bottom edge.
    const float block = lineHeight * static_cast<float>(count);
    float top = box.yMax();
    if (row == 1) top = box.center().y + block * 0.5f;
    if (row == 2) top = box.yMin() + block;

    for (size_t li = 0; li < count; ++li) {
        const auto& line = placed[li];
        // The width has to be summed before drawing, since runs of different sizes advance
        // differently and centred or right-aligned lines start from the total.
        float width = 0.0f;
        for (const Styled& s : line)
            width += Text::kAdvancePerFontSize * static_cast<float>(s.run->size > 0 ? s.run->size : size);
        float x = box.xMin();
        if (column == 1) x = box.center().x - width * 0.5f;
        if (column == 2) x = box.xMax() - width;
        const float lineTop = top - lineHeight * static_cast<float>(li);
        const float lineMid = lineTop - lineHeight * 0.5f;
        for (const Styled& s : line) {
            const int runSize = s.run->size > 0 ? s.run->size : size;
            const float advance = Text::kAdvancePerFontSize * static_cast<float>(runSize);
            if (s.codePoint != ' ') {
                // Rasterised at screen size, then divided by `pixelScale` to return to local
                // units: size 14 at scale 1.5 asks for 21 pixels.
                const int px = std::max(1, static_cast<int>(std::lround(runSize * pixelScale)));
                const FontCache::Glyph& glyph =
                    fonts_->GetGlyph(s.codePoint, px, s.run->bold, s.run->italic);
                if (glyph.surface) {
                    // The face is wider than the layout's cell: glyphs keep
                    // their height and are narrowed to fit a little past it.
                    float gw = static_cast<float>(glyph.surface->w) / pixelScale;
                    const float gh = static_cast<float>(glyph.surface->h) / pixelScale;
                    gw = std::min(gw, advance * 1.2f);
                    // Centres the glyph in its cell. With an advance of 10, a glyph 15 wide is cut
                    // to 12 and starts at x - 1, overhanging by 1 on both sides.
                    const float gx = x + (advance - gw) * 0.5f;
                    const SDL_FPoint a = ToSurface(gx, lineMid + gh * 0.5f);
                    const SDL_FPoint b = ToSurface(gx + gw, lineMid - gh * 0.5f);
                    // The mapped corners may come out in either order, so the minimum and absolute
                    // difference keep the size from going negative.
                    SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                                  std::fabs(b.y - a.y)};
                    const Color c(s.run->color.r * tint.r, s.run->color.g * tint.g,
                                  s.run->color.b * tint.b, s.run->color.a * tint.a);
                    SDL_Texture* tex = GlyphTexture(glyph.surface);
                    if (tex) {
                        // SDL keeps these modulations on the texture, so they are set before each
                        // copy. Clamping keeps the product within a byte.
                        SDL_SetTextureColorMod(tex, static_cast<Uint8>(Mathf::Clamp01(c.r) * 255.0f),
                                               static_cast<Uint8>(Mathf::Clamp01(c.g) * 255.0f),
                                               static_cast<Uint8>(Mathf::Clamp01(c.b) * 255.0f));
                        SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(Mathf::Clamp01(c.a) * 255.0f));
                        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
                    }
                }
            }
            // Spaces and glyphs without a picture still advance, as they were counted in the
            // width.
            x += advance;
        }
    }
}

void CanvasPainter::DrawLabel(const std::string& text, float x, float y, int pixelSize,
                              const Color& color, FontCache* fonts) {
    if (!fonts || !fonts->available()) return;
    // Lifts a clip left by earlier drawing, which could otherwise cut the label.
    SetClip(nullptr);
    const float advance = Text::kAdvancePerFontSize * static_cast<float>(pixelSize);
    // Counts code points rather than bytes, so multi-byte characters do not widen the box.
    size_t glyphs = 0;
    for (size_t i = 0; i < text.size();) {
        NextCodePoint(text, i);
        ++glyphs;
    }
    const SDL_FRect back{x - 4.0f, y - 2.0f, advance * static_cast<float>(glyphs) + 8.0f,
                         static_cast<float>(pixelSize) * 1.3f + 4.0f};
    // Without blending, the alpha of 170 would be ignored and the box would be solid black.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 170);
    SDL_RenderFillRectF(renderer_, &back);
    float cx = x;
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = NextCodePoint(text, i);
        const FontCache::Glyph& glyph = fonts->GetGlyph(cp, pixelSize, false, false);
        if (glyph.surface && cp != ' ') {
            const float gw = std::min(static_cast<float>(glyph.surface->w), advance * 1.2f);
            SDL_FRect dst{cx + (advance - gw) * 0.5f, y, gw, static_cast<float>(glyph.surface->h)};
            if (SDL_Texture* tex = GlyphTexture(glyph.surface)) {
                SDL_SetTextureColorMod(tex, static_cast<Uint8>(Mathf::Clamp01(color.r) * 255.0f),
                                       static_cast<Uint8>(Mathf::Clamp01(color.g) * 255.0f),
                                       static_cast<Uint8>(Mathf::Clamp01(color.b) * 255.0f));
                // Undoes any fade canvas text left on this shared texture; the label ignores the
                // alpha of `color`.
                SDL_SetTextureAlphaMod(tex, 255);
                SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
            }
        }
        cx += advance;
    }
}

}  // namespace engine
