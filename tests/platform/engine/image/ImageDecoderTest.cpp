// Decoding PNG and JPEG bytes into textures: pixels land bottom row first,
// and every kind of bad file is refused with one logged error.

#include "engine/image/ImageDecoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/WorldFixture.h"

using namespace engine;

namespace image_test {

// A width x height picture, top row first as image files store it.
std::string EncodePng(int width, int height, const std::vector<Color32>& topDown) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, topDown.data(), 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, topDown.data(), 0, nullptr);
    out.resize(size);
    return out;
}

std::string EncodeJpeg(int width, int height, const std::vector<Color32>& topDown) {
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, reinterpret_cast<const unsigned char*>(topDown.data()), width, 0, height,
                TJPF_RGBA, &jpeg, &size, TJSAMP_444, 100, 0);
    std::string out(reinterpret_cast<char*>(jpeg), size);
    tjFree(jpeg);
    tjDestroy(handle);
    return out;
}

namespace {

class ImageDecoderTest : public testing_support::WorldFixture {
protected:
    // Top row red, bottom row blue, a half-transparent green corner.
    std::vector<Color32> TwoRows() {
        return {{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 128},
                {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}};
    }
};

TEST_F(ImageDecoderTest, PngDecodesToRgbaBottomRowFirst) {
    auto texture = ImageDecoder::Decode(EncodePng(3, 2, TwoRows()), "Logo/Test");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->name(), "Logo/Test");
    EXPECT_EQ(Color32(texture->GetPixel(0, 0)), Color32(0, 0, 255, 255)) << "y = 0 is the bottom row";
    EXPECT_EQ(Color32(texture->GetPixel(0, 1)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(texture->GetPixel(2, 1)), Color32(0, 255, 0, 128)) << "alpha is kept";
    EXPECT_TRUE(log().Lines(LogType::Error).empty());
}

TEST_F(ImageDecoderTest, JpegDecodesToOpaqueRgbaBottomRowFirst) {
    std::vector<Color32> pixels(8 * 8, Color32(250, 10, 10, 255));
    for (int x = 0; x < 8; ++x)
        for (int y = 4; y < 8; ++y) pixels[y * 8 + x] = Color32(10, 10, 250, 255);
    auto texture = ImageDecoder::Decode(EncodeJpeg(8, 8, pixels), "photo");
    ASSERT_NE(texture, nullptr);
    Color32 bottom = texture->GetPixel(3, 1), top = texture->GetPixel(3, 6);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 60);
    EXPECT_GT(top.r, 200);
    EXPECT_EQ(top.a, 255);
}

TEST_F(ImageDecoderTest, BadFilesAreRefusedWithOneError) {
    const std::string png = EncodePng(3, 2, TwoRows());
    std::vector<Color32> grey(16 * 16, Color32(128, 128, 128, 255));
    const std::string jpeg = EncodeJpeg(16, 16, grey);
    std::string flipped = png;
    flipped[40] ^= 0x55;  // inside the image data: the checksum no longer holds
    struct Case {
        const char* what;
        std::string bytes;
        ImageDecodeLimits limits;
        const char* fragment;
    };
    const Case cases[] = {
        {"empty", "", {}, "neither PNG nor JPEG"},
        {"text", "hello, not a picture", {}, "neither PNG nor JPEG"},
        {"signature only", png.substr(0, 8), {}, "broken PNG"},
        {"truncated png", png.substr(0, png.size() / 2), {}, "broken PNG"},
        {"corrupt png", flipped, {}, "broken PNG"},
        {"truncated jpeg", jpeg.substr(0, jpeg.size() / 2), {}, "broken JPEG"},
        {"jpeg header only", jpeg.substr(0, 4), {}, "empty picture"},
        {"png too wide", png, {2, 1000}, "3 x 2 is over the limit"},
        {"jpeg too many pixels", jpeg, {8192, 255}, "16 x 16 is over the limit"},
    };
    for (const Case& c : cases) {
        log().Clear();
        EXPECT_EQ(ImageDecoder::Decode(c.bytes, "bad", c.limits), nullptr) << c.what;
        auto errors = log().Lines(LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find("Image 'bad' refused: "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.fragment), std::string::npos) << c.what << ": " << errors[0];
    }
}

TEST_F(ImageDecoderTest, LoadImageReplacesTheTextureOrLeavesItAsItWas) {
    const std::vector<Color32> blue(300 * 250, Color32(0, 0, 255, 255));
    struct Case {
        std::string bytes;
        bool loaded;
        int width;
    } cases[] = {
        {EncodePng(300, 250, blue), true, 300},
        {EncodeJpeg(300, 250, blue), true, 300},
        {EncodePng(120, 100, std::vector<Color32>(120 * 100)), true, 120},
        {EncodePng(301, 250, std::vector<Color32>(301 * 250)), false, 2},
        {EncodePng(300, 251, std::vector<Color32>(300 * 251)), false, 2},
        {EncodePng(300, 250, blue).substr(0, 60), false, 2},
        {"not a picture", false, 2},
    };
    for (const Case& c : cases) {
        log().Clear();
        Texture2D texture(2, 2);
        EXPECT_EQ(texture.LoadImage(c.bytes, 300, 250), c.loaded) << c.width;
        EXPECT_EQ(texture.width(), c.width);
        EXPECT_EQ(log().Lines(LogType::Error).size(), c.loaded ? 0u : 1u) << c.width;
        if (c.loaded && c.width == 300) {
            EXPECT_GE(texture.GetPixel(10, 10).b, 0.95f);
        }
    }
}

}  // namespace
}  // namespace image_test
