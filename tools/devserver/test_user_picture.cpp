/*
 * Draws a picture as raw RGB rows and wraps it in a PNG built by hand. TestUserPicture computes
 * the pixels, StoredZlib packs them without compression, and PutChunk frames each part with its
 * length and checksum.
 */
#include "test_user_picture.h"

#include <array>
#include <cstdint>

namespace devserver {

namespace {

uint32_t Crc32(const std::string& bytes) {
  // Built once, on first use; each entry is the effect of one byte, worked out bit by bit.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> made{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      made[n] = c;
    }
    return made;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// PNG and the zlib checksum store numbers high byte first: 300 becomes 00 00 01 2C.
void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, while the checksum covers the type and the data.
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  std::string typed = std::string(type) + data;
  out += typed;
  PutBigEndian(out, Crc32(typed));
}

// A zlib stream of uncompressed deflate blocks.
std::string StoredZlib(const std::string& raw) {
  std::string out = "\x78\x01";
  size_t at = 0;
  // Runs at least once, so empty input still gets its final block. A block's length has 16 bits:
  // 70000 bytes become blocks of 65535 and 4465.
  do {
    size_t length = std::min<size_t>(65535, raw.size() - at);
    bool last = at + length == raw.size();
    out += static_cast<char>(last ? 1 : 0);
    // The length goes low byte first, followed by its complement, which decoders compare with it.
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>((length >> 8) & 0xFF);
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out.append(raw, at, length);
    at += length;
  } while (at < raw.size());
  // Adler-32 over the raw bytes, not the blocks. For "a" (97) both sums are 98, giving 0x00620062.
  uint32_t a = 1, b = 0;
  for (unsigned char byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

std::string TestUserPicture(int size) {
  std::string raw;
  // Each row takes one filter byte and three bytes per pixel.
  raw.reserve(static_cast<size_t>(size) * (size * 3 + 1));
  const float centre = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < size; ++x) {
      // Scales the square to -1 up to just under 1 on both axes, so the drawing looks the same at
      // any size.
      float dx = (static_cast<float>(x) - centre) / centre, dy = (static_cast<float>(y) - centre) / centre;
      float headY = dy + 0.25f, bodyY = dy - 0.75f;
      // The head is a circle of radius 0.4 around height -0.25, the body one of radius 0.6 around
      // 0.75; they touch at 0.15, and the lower edge cuts off the body.
      bool head = dx * dx + headY * headY < 0.16f;
      bool body = dx * dx + bodyY * bodyY < 0.36f;
      uint8_t r = 40, g = static_cast<uint8_t>(90 + 100 * y / size), b = 200;  // ground: blue to teal
      if (head || body) r = 255, g = 214, b = 170;                             // the face and shoulders
      raw += static_cast<char>(r);
      raw += static_cast<char>(g);
      raw += static_cast<char>(b);
    }
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian(header, static_cast<uint32_t>(size));
  PutBigEndian(header, static_cast<uint32_t>(size));
  // The explicit length keeps the zero bytes, at which a plain literal would end. With both sizes
  // this makes the 13 bytes IHDR must have.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", "");
  return png;
}

}  // namespace devserver
