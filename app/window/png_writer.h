#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// A PNG of 8-bit RGB or RGBA pixels, written without a compression library:
// the image data goes into stored (uncompressed) deflate blocks, which every
// PNG reader accepts. Screenshots are taken rarely, so size does not matter.
class PngWriter {
 public:
  // `pixels` holds `height` rows of `width` pixels, top row first, with
  // `channels` bytes per pixel (3 for RGB, 4 for RGBA).
  static std::vector<std::uint8_t> encode(std::span<const std::uint8_t> pixels, int width, int height, int channels);
  // Writes the file; throws std::runtime_error naming the file when it cannot.
  static void write(const std::filesystem::path& file, std::span<const std::uint8_t> pixels, int width, int height,
                    int channels);

  static std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
  static std::uint32_t adler32(std::span<const std::uint8_t> bytes);
};
