#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace progress {

// The binary record stream that holds one string object, the form of the progress file:
//   header record   00, root id 1, header id -1, version 1.0 (four little-endian int32)
//   string record   06, object id 1 (int32), 7-bit length prefix, UTF-8 bytes
//   message end     0B
// Decoding is strict: anything but exactly this layout is refused with a readable reason.
class NrbfStringFile {
 public:
  // The whole stream for `text`, which is taken as UTF-8.
  static std::string Encode(std::string_view text);

  struct Decoded {
    std::optional<std::string> text;
    std::string error;  // why decoding failed; empty on success
    explicit operator bool() const { return text.has_value(); }
  };
  static Decoded Decode(std::string_view bytes);
};

}  // namespace progress
