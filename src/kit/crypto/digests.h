/*
 * Declares one-shot SHA-256 and MD5 digests, returned as raw bytes, not hex.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace NimboKit {

std::array<uint8_t, 32> Sha256(std::string_view bytes);
std::array<uint8_t, 16> Md5(std::string_view bytes);

}  // namespace NimboKit
