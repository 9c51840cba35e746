/*
 * Builds a PNG in memory and writes it to disk in one go. encode() puts a filter byte before each
 * row, wraps the rows in an uncompressed zlib stream and frames header, data and end as chunks.
 * Each chunk carries a CRC-32 of its type and data, while the zlib stream ends with an Adler-32 of
 * the raw rows.
 */
#include "app/window/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
  putU32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  // The array's fifth character is the terminating zero, which must not be written.
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The length field is left out of the checksum. The span points into `out`, so it must be used
  // up before the next append, which may move the buffer; crc32() returns before putU32() adds
  // anything.
  const std::span<const std::uint8_t> covered(out.data() + typeAt, data.size() + 4);
  putU32(out, PngWriter::crc32(covered));
}

// A zlib stream of stored blocks: no compression, at most 65535 bytes each.
std::vector<std::uint8_t> storedZlib(std::span<const std::uint8_t> raw) {
  constexpr std::size_t kBlock = 65535;
  std::vector<std::uint8_t> z{0x78, 0x01};
  // Each block costs 5 extra bytes; the 16 cover the 2-byte header, the final block and the 4-byte
  // checksum.
  z.reserve(raw.size() + raw.size() / kBlock * 5 + 16);
  std::size_t at = 0;
  // Runs at least once, so empty input still gets a final block. 70000 bytes become blocks of
  // 65535 and 4465, only the second marked last.
  do {
    const std::size_t n = std::min(kBlock, raw.size() - at);
    const bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    const auto len = static_cast<std::uint16_t>(n);
    // A stored block repeats its length with the bits inverted; both go low byte first, unlike the
    // checksum at the end.
    const auto nlen = static_cast<std::uint16_t>(~len);
    z.insert(z.end(), {static_cast<std::uint8_t>(len), static_cast<std::uint8_t>(len >> 8),
                       static_cast<std::uint8_t>(nlen), static_cast<std::uint8_t>(nlen >> 8)});
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  putU32(z, PngWriter::adler32(raw));
  return z;
}

}  // namespace

std::uint32_t PngWriter::crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Inverting on entry and exit lets a caller pass an earlier result as `crc` to continue over
  // more bytes; empty input returns `crc` unchanged.
  crc = ~crc;
  for (std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t PngWriter::adler32(std::span<const std::uint8_t> bytes) {
  constexpr std::uint32_t kMod = 65521;
  std::uint32_t a = 1, b = 0;
  // 5552 bytes is the longest run whose sums cannot overflow 32 bits.
  for (std::size_t at = 0; at < bytes.size(); at += 5552) {
    const std::size_t end = std::min(bytes.size(), at + 5552);
    for (std::size_t i = at; i < end; ++i) {
      a += bytes[i];
      b += a;
    }
    a %= kMod;
    b %= kMod;
  }
  // Empty input gives 1. The single byte 97 gives a = 98 and b = 98, so 0x00620062.
  return (b << 16) | a;
}

std::vector<std::uint8_t> PngWriter::encode(std::span<const std::uint8_t> pixels, int width, int height,
                                            int channels) {
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4))
    throw std::invalid_argument("PNG image needs a positive size and 3 or 4 channels");
  const auto rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
  if (pixels.size() != rowBytes * static_cast<std::size_t>(height))
    throw std::invalid_argument("PNG pixel buffer does not match its size");

  std::vector<std::uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // A 2x2 RGB image has 6-byte rows and so takes 14 bytes here.
    raw.push_back(0);  // filter: none
    const auto row = pixels.subspan(static_cast<std::size_t>(y) * rowBytes, rowBytes);
    raw.insert(raw.end(), row.begin(), row.end());
  }

  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  putU32(header, static_cast<std::uint32_t>(width));
  putU32(header, static_cast<std::uint32_t>(height));
  // 8 bits per channel, then colour type 6 for RGBA or 2 for RGB.
  header.insert(header.end(), {8, static_cast<std::uint8_t>(channels == 4 ? 6 : 2), 0, 0, 0});
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", storedZlib(raw));
  putChunk(png, "IEND", {});
  return png;
}

void PngWriter::write(const std::filesystem::path& file, std::span<const std::uint8_t> pixels, int width, int height,
                      int channels) {
  // Encoding comes first, so bad arguments throw before an existing file is truncated.
  const std::vector<std::uint8_t> png = encode(pixels, width, height, channels);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closing flushes the stream, so a failure in the last write also shows in the check below.
  out.close();
  if (!out) throw std::runtime_error(file.string() + ": cannot write the screenshot");
}
