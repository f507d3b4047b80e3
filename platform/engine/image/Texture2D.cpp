/*
 * Keeps a picture in memory as one flat array of 8-bit pixels and offers ways to create, fill,
 * decode, read and write it. Each path that changes the size sets width, height and array
 * together, so the array holds width times height entries once construction ends, and the index
 * arithmetic relies on that. Bulk writes compare counts before touching anything.
 */
#include "engine/image/Texture2D.h"

#include <algorithm>

#include "engine/image/ImageDecoder.h"
#include "engine/log/Debug.h"
#include "engine/math/ColorUtility.h"

namespace engine {

namespace {

bool ValidSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= Texture2D::kMaxSize &&
           height <= Texture2D::kMaxSize;
}

}  // namespace

// If the requested size is refused, the 1 x 1 retry passes the check, so a constructed texture has
// at least one pixel.
Texture2D::Texture2D(int width, int height) {
    if (!Reinitialize(width, height)) Reinitialize(1, 1);
}

bool Texture2D::Reinitialize(int width, int height) {
    if (!ValidSize(width, height)) {
        Debug::LogError("Texture2D: invalid size " + std::to_string(width) + " x " +
                        std::to_string(height) + ".");
        return false;
    }
    width_ = width;
    height_ = height;
    // Old pixels are discarded even when the size is unchanged. The apply count is kept.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32());
    return true;
}

bool Texture2D::LoadImage(std::string_view bytes, int maxWidth, int maxHeight) {
    ImageDecodeLimits limits;
    limits.maxWidth = maxWidth;
    limits.maxHeight = maxHeight;
    std::unique_ptr<Texture2D> decoded = ImageDecoder::Decode(bytes, name().empty() ? "texture" : name(), limits);
    // Returning before the first assignment is what preserves the old picture when decoding fails.
    // On success only size and pixels are taken over; the name and apply count stay.
    if (!decoded) return false;
    width_ = decoded->width_;
    height_ = decoded->height_;
    pixels_ = std::move(decoded->pixels_);
    return true;
}

std::unique_ptr<Texture2D> Texture2D::CreateSolid(std::string_view colorName, int width,
                                                  int height) {
    Color color;
    if (!ColorUtility::TryParseHtmlString(colorName, color)) {
        Debug::LogError("Texture2D: unknown colour '" + std::string(colorName) + "'.");
        color = Color(1.0f, 0.0f, 1.0f, 1.0f);
    }
    auto texture = std::make_unique<Texture2D>(width, height);
    texture->SetName(std::string(colorName));
    // Fills whatever size the constructor settled on, so a refused size still yields one coloured
    // pixel.
    std::fill(texture->pixels_.begin(), texture->pixels_.end(), Color32(color));
    texture->Apply();
    return texture;
}

Color Texture2D::GetPixel(int x, int y) const {
    // The clamp needs an upper bound of at least 0, which holds because no side is below 1. With
    // width 4, x = 9 reads column 3.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Rows lie end to end: in a texture 4 wide, x = 2, y = 1 is index 1 * 4 + 2 = 6.
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
        Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    return std::vector<Color>(pixels_.begin(), pixels_.end());
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for " +
                        std::to_string(pixels_.size()) + " pixels.");
        return false;
    }
    std::transform(colors.begin(), colors.end(), pixels_.begin(),
                   [](const Color& c) { return Color32(c); });
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) +
                        " colours for " + std::to_string(pixels_.size()) + " pixels.");
        return false;
    }
    pixels_ = colors;
    return true;
}

}  // namespace engine
