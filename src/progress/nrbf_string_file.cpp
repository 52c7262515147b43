/*
 * Writes and reads a fixed binary layout around one string. Encode appends the records in order,
 * and Decode walks the same order through Reader, which compares each constant with what it finds.
 * Reader keeps the first error and turns later reads into no-ops, so Decode can list its steps
 * plainly and test for failure once at the end. The text is checked as UTF-8 after the layout has
 * been accepted. A change to the layout has to be made in both Encode and Decode.
 */
#include "progress/nrbf_string_file.h"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace progress {

namespace {

constexpr uint8_t kSerializedStreamHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;
// Used twice in the stream: the header names the root object by this id and the string record
// carries it, so the two must agree.
constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
// A length prefix takes at most five bytes and never exceeds the largest int32.
constexpr int kMaxLengthBytes = 5;

// Shifting fixes the byte order whatever the machine's own order is: 1 becomes 01 00 00 00 and -1
// becomes FF FF FF FF.
void AppendInt32(std::string& out, int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Writes seven bits a byte, lowest first, with the high bit set while more bytes follow. 300 gives
// AC 02: the low seven bits 2C with 80 added, then 300 >> 7 = 2.
void AppendLength(std::string& out, uint32_t length) {
  while (length >= 0x80) {
    out.push_back(static_cast<char>((length & 0x7F) | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<char>(length));
}

// Counts the bytes AppendLength would write (127 takes one, 128 takes two), so that Length can
// refuse padded forms.
int LengthBytesFor(uint32_t length) {
  int bytes = 1;
  while (length >= 0x80) {
    length >>= 7;
    ++bytes;
  }
  return bytes;
}

// Reads the stream front to back; each step either succeeds or records the first error.
class Reader {
 public:
  // Keeps a view, not a copy: the bytes must outlive the reader and the views that Bytes returns.
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  size_t offset() const { return offset_; }
  size_t remaining() const { return bytes_.size() - offset_; }
  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }

  // Returns false so that callers can report and leave in one statement. An empty error_ means
  // success, so a message must not be empty.
  bool Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  bool RecordType(uint8_t expected, std::string_view recordName) {
    if (failed()) return false;
    if (remaining() < 1)
      return Fail(fmt::format("truncated: the {} record is missing at offset {}", recordName, offset_));
    auto found = static_cast<uint8_t>(bytes_[offset_]);
    if (found != expected) {
      return Fail(fmt::format("wrong record type at offset {}: expected {:#04x} ({}), found {:#04x}", offset_,
                              expected, recordName, found));
    }
    ++offset_;
    return true;
  }

  bool Int32(int32_t expected, std::string_view fieldName) {
    if (failed()) return false;
    if (remaining() < 4)
      return Fail(fmt::format("truncated: the {} at offset {} needs 4 bytes", fieldName, offset_));
    uint32_t bits = 0;
    // The inner cast to uint8_t matters where char is signed: a byte of 80 or more would otherwise
    // extend its sign over the higher bits.
    for (int i = 0; i < 4; ++i)
      bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[offset_ + i])) << (8 * i);
    auto found = static_cast<int32_t>(bits);
    if (found != expected) {
      return Fail(fmt::format("unexpected {} at offset {}: expected {}, found {}", fieldName, offset_,
                              expected, found));
    }
    offset_ += 4;
    return true;
  }

  std::optional<uint32_t> Length() {
    if (failed()) return std::nullopt;
    size_t start = offset_;
    // Five groups of seven bits make 35 bits, so a 32-bit value could lose its top bits before the
    // range check sees them.
    uint64_t value = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      if (remaining() < 1) {
        Fail(fmt::format("truncated: the string length at offset {} is incomplete", start));
        return std::nullopt;
      }
      auto byte = static_cast<uint8_t>(bytes_[offset_++]);
      value |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
      if ((byte & 0x80) != 0) continue;
      if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        Fail(fmt::format("the string length at offset {} exceeds the largest 32-bit length", start));
        return std::nullopt;
      }
      auto length = static_cast<uint32_t>(value);
      // The bytes 80 00 also decode to 0, but one byte is enough for it, so they are refused. Each
      // length thus has a single accepted form.
      if (LengthBytesFor(length) != i + 1) {
        Fail(fmt::format("the string length at offset {} is not written in its shortest form", start));
        return std::nullopt;
      }
      return length;
    }
    Fail(fmt::format("the string length at offset {} is longer than {} bytes", start, kMaxLengthBytes));
    return std::nullopt;
  }

  std::optional<std::string_view> Bytes(uint32_t count) {
    if (failed()) return std::nullopt;
    // Comparing with what remains avoids adding count to the offset, a sum that could overflow
    // where size_t has 32 bits.
    if (remaining() < count) {
      Fail(fmt::format("the string length {} at offset {} goes beyond the end of the file ({} bytes left)",
                       count, offset_, remaining()));
      return std::nullopt;
    }
    std::string_view view = bytes_.substr(offset_, count);
    offset_ += count;
    return view;
  }

 private:
  std::string_view bytes_;
  size_t offset_ = 0;
  std::string error_;
};

// The offset of the first byte that breaks well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), or nothing when the text is valid.
std::optional<size_t> FirstInvalidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<uint8_t>(text[i]);
    int trailing;
    uint8_t low = 0x80, high = 0xBF;  // allowed range of the first trailing byte
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trailing = 2;
      // After E0 a lower byte would be an overlong form, and after ED a higher one would be a
      // surrogate. F0 and F4 below are narrowed likewise, against overlong forms and values above
      // U+10FFFF.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trailing = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      // Lands here for a stray trailing byte, for C0 and C1, which could start only overlong
      // forms, and for F5 and above.
      return i;
    }
    // A sequence needs its lead and all trailing bytes. E2 82 at the end leaves 2 bytes where 3
    // are needed (2 <= 2), so it is refused before the loop reads past the text.
    if (text.size() - i <= static_cast<size_t>(trailing)) return i;
    for (int k = 1; k <= trailing; ++k) {
      auto byte = static_cast<uint8_t>(text[i + k]);
      uint8_t min = k == 1 ? low : 0x80, max = k == 1 ? high : 0xBF;
      if (byte < min || byte > max) return i;
    }
    i += static_cast<size_t>(trailing) + 1;
  }
  return std::nullopt;
}

}  // namespace

std::string NrbfStringFile::Encode(std::string_view text) {
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error("text too long for a length-prefixed string");
  }
  std::string out;
  // Room for the header (1 + 16), the string record's type, id and longest length prefix, the text
  // and the end byte, so appending needs no further allocation.
  out.reserve(1 + 16 + 1 + 4 + kMaxLengthBytes + text.size() + 1);
  out.push_back(static_cast<char>(kSerializedStreamHeader));
  AppendInt32(out, kRootId);
  AppendInt32(out, kHeaderId);
  AppendInt32(out, kMajorVersion);
  AppendInt32(out, kMinorVersion);
  out.push_back(static_cast<char>(kBinaryObjectString));
  AppendInt32(out, kRootId);
  AppendLength(out, static_cast<uint32_t>(text.size()));
  out.append(text);
  out.push_back(static_cast<char>(kMessageEnd));
  return out;
}

NrbfStringFile::Decoded NrbfStringFile::Decode(std::string_view bytes) {
  if (bytes.empty()) return {std::nullopt, "the file is empty"};
  Reader reader(bytes);
  reader.RecordType(kSerializedStreamHeader, "serialization header");
  reader.Int32(kRootId, "root id");
  reader.Int32(kHeaderId, "header id");
  reader.Int32(kMajorVersion, "major version");
  reader.Int32(kMinorVersion, "minor version");
  reader.RecordType(kBinaryObjectString, "string");
  reader.Int32(kRootId, "string object id");
  std::optional<uint32_t> length = reader.Length();
  // Taken after the length and before the text, so that a UTF-8 error can be reported as an offset
  // in the whole file.
  size_t textOffset = reader.offset();
  // A missing length means the reader has already failed, so the check below returns before the
  // empty text could be dereferenced.
  std::optional<std::string_view> text = length ? reader.Bytes(*length) : std::nullopt;
  reader.RecordType(kMessageEnd, "message end");
  if (reader.failed()) return {std::nullopt, reader.error()};
  if (reader.remaining() != 0) {
    return {std::nullopt, fmt::format("{} trailing bytes after the message end", reader.remaining())};
  }
  if (std::optional<size_t> bad = FirstInvalidUtf8(*text)) {
    return {std::nullopt, fmt::format("the string is not valid UTF-8 (at offset {})", textOffset + *bad)};
  }
  // Copies the text, so the result does not depend on the input bytes staying alive.
  return {std::string(*text), {}};
}

}  // namespace progress
