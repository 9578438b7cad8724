#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Pixels in main memory: rows from top to bottom, with no gaps between them.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int widthInPixels, int heightInPixels, int bytesPerPixel = 4);

    std::uint8_t* At(int x, int y) { return &bytes[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[Offset(x, y)]; }

    /// Copies `source`, which must fit and have as many channels, with its top left corner at (x, y).
    void Paste(const Bitmap& source, int x, int y);

    /// Half as wide and high, rounded down but never to nothing.
    Bitmap Halved() const;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
    /// In colour, whatever the file holds. Throws when it cannot be read.
    static Bitmap LoadPng(const std::filesystem::path& path);

    int width = 0;
    int height = 0;
    /// 4 for red, green, blue and alpha; 1 for coverage.
    int channels = 4;
    std::vector<std::uint8_t> bytes;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * channels; }
};

}  // namespace engine
