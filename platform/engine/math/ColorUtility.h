#pragma once
// Colours written as text, the way rich-text tags and generated textures
// name them: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or one of the usual
// colour names ("red", "white", "orange", ...; case-insensitive).

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class ColorUtility {
public:
    // False (and `color` untouched) for text that is no colour.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // "RRGGBB" in upper case, without '#'.
    static std::string ToHtmlStringRGB(const Color& color);
    // "RRGGBBAA" in upper case, without '#'.
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
