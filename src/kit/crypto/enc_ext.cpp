/*
 * Turns bytes into padded Base64 and back, and does the small text rewrites around it. Encoder and
 * decoder share one alphabet: the first indexes it, the second uses a reverse table built from it
 * at compile time, so the two cannot drift apart. The URL forms are plain text replacement and do
 * not check that their input is Base64.
 */
#include "kit/crypto/enc_ext.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a byte to its 6-bit index, or to -1 outside the alphabet: 'A' gives 0, '/' gives 63. '=' is
// -1 too, so the decoder must handle it before the lookup.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = -1;
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// `from` must not be empty, since the search would then match without advancing. Inserted text is
// not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  size_t start = 0;
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    result.append(text.substr(start, at - start));
    result.append(to);
    start = at + from.size();
  }
  result.append(text.substr(start));
  return result;
}

}  // namespace

std::string EncExt::ToStringBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // The step through uint8_t stops a negative char from sign-extending over the other bytes of the
  // group.
  auto byteAt = [&](size_t index) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[index])); };
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t group = byteAt(i) << 16 | byteAt(i + 1) << 8 | byteAt(i + 2);
    for (int shift = 18; shift >= 0; shift -= 6) out.push_back(kAlphabet[(group >> shift) & 63]);
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The missing low bits are zero: the single byte "M" (0x4D) becomes "TQ==".
    uint32_t group = byteAt(i) << 16 | (rest == 2 ? byteAt(i + 1) << 8 : 0);
    out.push_back(kAlphabet[(group >> 18) & 63]);
    out.push_back(kAlphabet[(group >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::string EncExt::ToStringBase64(const Bytes& bytes) {
  return ToStringBase64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

EncExt::Bytes EncExt::ToBytesFromBase64String(std::string_view text) {
  std::string symbols;
  symbols.reserve(text.size());
  for (char c : text) {
    if (!IsSpace(c)) symbols.push_back(c);
  }
  // This check also keeps symbols[i + k] in range in the loop below.
  if (symbols.size() % 4 != 0) throw std::invalid_argument("Base64 text has a truncated group");
  Bytes out;
  out.reserve(symbols.size() / 4 * 3);
  for (size_t i = 0; i < symbols.size(); i += 4) {
    bool last = i + 4 == symbols.size();
    int padding = 0;
    uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = symbols[i + k];
      if (c == '=') {
        // Padding only closes the last group, and only its last one or two symbols.
        if (!last || k < 2) throw std::invalid_argument("Base64 text has misplaced padding");
        ++padding;
        // Six zero bits keep the real bytes in place: "TQ==" gives 0x4D0000, of which only the top
        // byte is output.
        group <<= 6;
        continue;
      }
      int8_t value = kDecode[static_cast<uint8_t>(c)];
      // The padding test rejects a symbol after '=', as in "TQ=A".
      if (value < 0 || padding > 0)
        throw std::invalid_argument("Base64 text has a character outside the alphabet");
      group = group << 6 | static_cast<uint32_t>(value);
    }
    out.push_back(static_cast<uint8_t>(group >> 16));
    if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
    if (padding < 1) out.push_back(static_cast<uint8_t>(group));
  }
  return out;
}

std::string EncExt::FromBytesToString(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

EncExt::Bytes EncExt::FromStringToBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

std::string EncExt::ToUrlFriendly(std::string_view base64) {
  return ReplaceAll(ReplaceAll(base64, "+", "%2B"), "/", "%2F");
}

// Matches upper-case hex only, so "%2b" stays as it is.
std::string EncExt::FromUrlFriendly(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "%2B", "+"), "%2F", "/");
}

std::string EncExt::ToAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    // The lead byte gives the expected length, but only continuation bytes that are present are
    // consumed. A cut-off character thus yields one "?" and does not swallow the ASCII byte after
    // it.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t consumed = 1;
    while (consumed < length && i + consumed < text.size() &&
           (static_cast<uint8_t>(text[i + consumed]) & 0xC0) == 0x80)
      ++consumed;
    out.push_back('?');
    i += consumed;
  }
  return out;
}
