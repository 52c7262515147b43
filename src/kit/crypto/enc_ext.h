#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Byte and text conversions shared by the kit's cryptography: standard Base64 (with
// padding), UTF-8 bytes, and the URL-friendly form of Base64 text.
class EncExt {
 public:
  using Bytes = std::vector<uint8_t>;

  static std::string ToStringBase64(const Bytes& bytes);
  static std::string ToStringBase64(std::string_view bytes);
  // Decodes standard Base64; ASCII whitespace is skipped. Throws std::invalid_argument on
  // any other character outside the alphabet, misplaced padding or a truncated group.
  static Bytes ToBytesFromBase64String(std::string_view text);

  static std::string FromBytesToString(const Bytes& bytes);
  static Bytes FromStringToBytes(std::string_view text);
  // The ASCII bytes of a UTF-8 text: each character outside ASCII becomes "?".
  static std::string ToAscii(std::string_view text);

  // "+" becomes "%2B" and "/" becomes "%2F"; "=" stays as it is.
  static std::string ToUrlFriendly(std::string_view base64);
  static std::string FromUrlFriendly(std::string_view text);
};
