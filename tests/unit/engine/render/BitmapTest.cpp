/*
 * Saves a small picture as PNG, loads it again and compares the size and the raw bytes, then
 * checks that an absent file throws. The picture lives in a temporary folder.
 */
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/TemporaryFolder.h"

using namespace engine;

namespace {

TEST(BitmapTest, APictureSavedAndReadBackKeepsItsSizeAndEveryChannel) {
    Bitmap picture(3, 2);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* pixel = picture.At(x, y);
            // Red tells columns apart and green tells rows apart, so a swapped or flipped axis
            // shows. The last column has zero alpha but keeps its colour, which must survive the
            // round trip.
            pixel[0] = static_cast<std::uint8_t>(10 + x);
            pixel[1] = static_cast<std::uint8_t>(100 + y);
            pixel[2] = 200;
            pixel[3] = static_cast<std::uint8_t>(x == 2 ? 0 : 255);
        }
    }
    const platform::TemporaryFolder folder;
    picture.SavePng(folder.Path() / "a.png");

    const Bitmap read = Bitmap::LoadPng(folder.Path() / "a.png");
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.bytes, picture.bytes);
    EXPECT_THROW(Bitmap::LoadPng(folder.Path() / "missing.png"), std::runtime_error);
}

}  // namespace
