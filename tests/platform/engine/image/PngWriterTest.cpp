#include <filesystem>

#include <gtest/gtest.h>

#include "engine/image/PngWriter.h"
#include "engine/image/Texture2D.h"
#include "support/PngFile.h"
#include "support/WorldFixture.h"

namespace {

class PngWriterTest : public testing_support::WorldFixture {};

TEST_F(PngWriterTest, TexturesAreWrittenUprightAndReadBackExactly) {
    // Bottom row red then green, top row blue then half-clear white.
    engine::Texture2D tex(2, 2);
    tex.SetPixel(0, 0, engine::Color(1, 0, 0, 1));
    tex.SetPixel(1, 0, engine::Color(0, 1, 0, 1));
    tex.SetPixel(0, 1, engine::Color(0, 0, 1, 1));
    tex.SetPixel(1, 1, engine::Color(1, 1, 1, 0.5f));
    const auto path = dataDir() / "tex.png";
    ASSERT_TRUE(engine::PngWriter::Write(path, tex));
    const testing_support::Picture p = testing_support::ReadPng(path.string());
    ASSERT_EQ(p.width, 2);
    ASSERT_EQ(p.height, 2);
    const uint8_t want[4][4] = {{0, 0, 255, 255}, {255, 255, 255, 128}, {255, 0, 0, 255}, {0, 255, 0, 255}};
    for (int i = 0; i < 4; ++i) {
        const uint8_t* got = p.At(i % 2, i / 2);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(got[k], want[i][k]) << "pixel " << i << " channel " << k;
    }
}

TEST_F(PngWriterTest, BadSizesAndUnwritablePlacesAreLoggedFailures) {
    const uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_TRUE(engine::PngWriter::Encode(0, 1, pixel, 4).empty());
    EXPECT_TRUE(engine::PngWriter::Encode(1, 1, pixel, 2).empty());
    EXPECT_TRUE(engine::PngWriter::Encode(1, 1, nullptr, 4).empty());
    EXPECT_EQ(log().Count("PNG: refused a picture of 0x1"), 1);
    EXPECT_FALSE(engine::PngWriter::Write(dataDir() / "no/such/dir/x.png", 1, 1, pixel, 4));
    EXPECT_TRUE(log().Contains("PNG: cannot write"));
    EXPECT_FALSE(engine::PngWriter::Encode(1, 1, pixel, 4).empty());
}

}  // namespace
