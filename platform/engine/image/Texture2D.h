#pragma once
// A CPU-side RGBA8 image: width, height and pixels, row by row from the
// bottom. Apply marks the pixels as handed to the drawing side (there is no
// GPU copy here; a presenter reads `pixels32`). Sizes are checked at
// creation: a bad size gives a 1 x 1 texture and a logged error.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

class Texture2D : public Object {
public:
    // Larger sides are refused: 16384 x 16384 RGBA8 is already 1 GiB.
    static constexpr int kMaxSize = 16384;

    Texture2D(int width, int height);

    // A texture of one colour, named by its colour text ("white",
    // "#FF8000"); an unknown name logs an error and gives magenta so the
    // mistake shows. The texture is named after the colour text.
    static std::unique_ptr<Texture2D> CreateSolid(std::string_view colorName, int width = 4,
                                                  int height = 4);

    int width() const { return width_; }
    int height() const { return height_; }

    // Coordinates outside the texture are clamped to its edge.
    Color GetPixel(int x, int y) const;
    // Coordinates outside the texture are ignored.
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color> GetPixels() const;
    // `colors` must hold width * height values; otherwise nothing changes
    // and an error is logged.
    bool SetPixels(const std::vector<Color>& colors);
    const std::vector<Color32>& pixels32() const { return pixels_; }
    bool SetPixels32(const std::vector<Color32>& colors);
    // Counts how many times the pixels were handed over.
    void Apply() { ++applyCount_; }
    int applyCount() const { return applyCount_; }
    // Resizes and clears to transparent black; false for a bad size.
    bool Reinitialize(int width, int height);
    // Replaces size and pixels with the PNG or JPEG picture in `bytes`.
    // A broken picture, or one wider than maxWidth or taller than
    // maxHeight, is refused with one logged error and leaves the texture
    // as it was.
    bool LoadImage(std::string_view bytes, int maxWidth = kMaxSize, int maxHeight = kMaxSize);

private:
    int width_ = 1;
    int height_ = 1;
    std::vector<Color32> pixels_;
    int applyCount_ = 0;
};

}  // namespace engine
