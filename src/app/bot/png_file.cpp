/*
 * Turns an RGB picture in memory into PNG bytes and writes them to disk. EncodePng puts out the
 * signature and then the header, pixel and end chunks in the order the format demands. PutChunk
 * frames each chunk, and the pixel rows go through zlib as one stream before they are framed.
 */
#include "app/bot/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/files.h"

namespace app {

namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts only the data, while the checksum covers type and data, so `start` is taken
// after the length is written. Empty data still gives a complete chunk of 12 bytes.
void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutBigEndian(out, static_cast<uint32_t>(crc));
}

// The picture rows as one zlib stream; the chart's flat colours compress a hundredfold.
std::vector<uint8_t> Zlib(const std::vector<uint8_t>& raw) {
  // compressBound gives the worst case for the buffer. compress2 then overwrites `size` with the
  // bytes really used, and the resize below cuts off the rest.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("the chart could not be compressed");
  out.resize(size);
  return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const RgbPicture& picture) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(picture.width));
  PutBigEndian(header, static_cast<uint32_t>(picture.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  PutChunk(out, "IHDR", header);
  std::vector<uint8_t> raw;
  // A picture 100 pixels wide has rows of 300 bytes, each taking 301 in the stream because a
  // filter byte goes first.
  auto rowBytes = static_cast<size_t>(picture.width) * 3;
  raw.reserve((rowBytes + 1) * static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    raw.push_back(0);  // no filter
    auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * rowBytes);
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
  }
  PutChunk(out, "IDAT", Zlib(raw));
  PutChunk(out, "IEND", {});
  return out;
}

std::optional<std::string> WritePng(const std::filesystem::path& file, const RgbPicture& picture) {
  std::vector<uint8_t> bytes = EncodePng(picture);
  if (!engine::files::WriteFileAtomically(file, std::string(bytes.begin(), bytes.end())))
    return file.string() + ": cannot be written";
  return std::nullopt;
}

}  // namespace app
