/*
 * Checks the PNG encoder by taking its output apart again. The decode helper walks the chunks and
 * the stored deflate blocks by hand, with no PNG or zlib library, and hands back the header fields
 * and the raw rows for comparison. It borrows the writer's own crc32 and adler32, so these are
 * first tested against known values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/window/png_writer.h"

namespace {

// PNG stores numbers with the highest byte first. The caller must make sure that four bytes remain
// from at on.
std::uint32_t readU32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

struct Decoded {
  std::uint32_t width = 0, height = 0;
  int colourType = -1;
  std::vector<std::uint8_t> raw;  // filter bytes and rows, as stored
};

// Walks the chunks, checking every CRC, and unpacks the stored deflate blocks.
Decoded decode(const std::vector<std::uint8_t>& png) {
  Decoded d;
  const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8), signature);
  std::vector<std::uint8_t> zlib;
  std::size_t at = 8;
  std::string last;
  // 12 is what a chunk takes besides its data: 4 bytes of length, 4 of type and 4 of CRC.
  while (at + 12 <= png.size()) {
    const std::uint32_t length = readU32(png, at);
    const std::string type(reinterpret_cast<const char*>(png.data() + at + 4), 4);
    // The CRC covers the type and the data but not the length field, hence length + 4 starting at
    // the type.
    const std::span<const std::uint8_t> covered(png.data() + at + 4, length + 4);
    EXPECT_EQ(readU32(png, at + 8 + length), PngWriter::crc32(covered)) << type;
    if (type == "IHDR") {
      d.width = readU32(png, at + 8);
      d.height = readU32(png, at + 12);
      // The header's data starts at offset 8 with 4 bytes each of width and height, then one byte
      // of bit depth at 16, which puts the colour type at 17.
      d.colourType = png[at + 17];
    }
    if (type == "IDAT") zlib.insert(zlib.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                                    png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
    last = type;
    at += 12 + length;
  }
  EXPECT_EQ(last, "IEND");
  EXPECT_EQ(at, png.size());
  // Skips the two header bytes of the zlib stream.
  std::size_t z = 2;
  bool final = false;
  // A stored block opens with 5 bytes: one with the final bit and the block type, then the length
  // and its complement, two bytes each.
  while (!final && z + 5 <= zlib.size()) {
    final = (zlib[z] & 1) != 0;
    EXPECT_EQ(zlib[z] & 6, 0) << "only stored blocks are written";
    // Deflate puts the low byte first here, the reverse of the chunk fields.
    const std::size_t len = zlib[z + 1] | (zlib[z + 2] << 8);
    const std::size_t nlen = zlib[z + 3] | (zlib[z + 4] << 8);
    EXPECT_EQ(len ^ 0xFFFFu, nlen);
    d.raw.insert(d.raw.end(), zlib.begin() + static_cast<std::ptrdiff_t>(z + 5),
                 zlib.begin() + static_cast<std::ptrdiff_t>(z + 5 + len));
    z += 5 + len;
  }
  EXPECT_TRUE(final);
  // After the last block z stands at the Adler-32, which is taken over the unpacked bytes and
  // stored high byte first.
  EXPECT_EQ(readU32(zlib, z), PngWriter::adler32(d.raw));
  return d;
}

}  // namespace

TEST(PngWriter, ChecksumsMatchTheirPublishedValues) {
  const std::string digits = "123456789";
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size());
  EXPECT_EQ(PngWriter::crc32(bytes), 0xCBF43926u);
  const std::string word = "Wikipedia";
  EXPECT_EQ(PngWriter::adler32({reinterpret_cast<const std::uint8_t*>(word.data()), word.size()}), 0x11E60398u);
}

// 300 x 100 RGB rows make 90100 bytes: two stored blocks, split mid-row.
TEST(PngWriter, RowsSurviveAcrossStoredBlocks) {
  for (int channels : {3, 4}) {
    const int w = 300, h = 100;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * channels));
    // i * 7 alone would repeat every 256 bytes; the slow second term shifts it, so byte 0 is 0 but
    // byte 256 is 1, and misplaced data shows up.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    const Decoded d = decode(PngWriter::encode(pixels, w, h, channels));
    EXPECT_EQ(d.width, 300u);
    EXPECT_EQ(d.height, 100u);
    // In PNG, colour type 6 is RGB with alpha and 2 is plain RGB.
    EXPECT_EQ(d.colourType, channels == 4 ? 6 : 2);
    const std::size_t row = static_cast<std::size_t>(w * channels);
    ASSERT_EQ(d.raw.size(), (row + 1) * h);
    for (int y = 0; y < h; ++y) {
      // Each stored row has one filter byte in front, so row 2 of the RGB image starts at 2 * 901
      // = 1802, and its pixels at 1803.
      const std::size_t at = static_cast<std::size_t>(y) * (row + 1);
      ASSERT_EQ(d.raw[at], 0) << "filter of row " << y;
      ASSERT_TRUE(std::equal(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                             pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                             d.raw.begin() + static_cast<std::ptrdiff_t>(at + 1)))
          << "row " << y;
    }
  }
}

TEST(PngWriter, RefusesABufferThatDoesNotMatchItsSize) {
  // One byte short of the 2 * 2 * 3 = 12 that the image needs.
  const std::vector<std::uint8_t> pixels(11);
  EXPECT_THROW(PngWriter::encode(pixels, 2, 2, 3), std::invalid_argument);
  EXPECT_THROW(PngWriter::encode(pixels, 0, 2, 3), std::invalid_argument);
}

TEST(PngWriter, NamesTheFileItCannotWrite) {
  // The right size this time, so the error can come only from the path.
  const std::vector<std::uint8_t> pixels(12);
  try {
    PngWriter::write("/nonexistent-folder/shot.png", pixels, 2, 2, 3);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/shot.png"), std::string::npos);
  }
}
