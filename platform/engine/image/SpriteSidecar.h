#pragma once
// The few sprite settings an image file cannot carry: pivot, pixels per
// unit and nine-slice border, read from "<name>.sprite.json" beside the
// picture (format in docs/sprites.md). A missing sidecar means the
// defaults; a malformed one is logged and also gives the defaults, so a bad
// sidecar never costs the picture.

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

struct SpriteSidecar {
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    // Left, bottom, right, top, in pixels.
    Vector4 border;

    // Reads `text` (the sidecar of image `name`); every problem is one logged
    // error and leaves that setting at its default. Borders that do not fit
    // a width x height picture are dropped.
    static SpriteSidecar Parse(std::string_view text, std::string_view name, int width, int height);
};

}  // namespace engine
