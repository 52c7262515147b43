#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/http.h"

namespace NimboKit {

// Blocking downloads: each call holds its caller until the transfer ends. Not for the main
// thread of a running game.
class NetworkManager {
 public:
  // The body as text; empty when the transfer failed.
  static std::string GetWWW(const std::string& uri);
  // Writes the body into the file at `path`; false when the transfer or the write failed.
  static bool SaveLinkToFile(const std::string& uri, const std::string& path);
  static engine::HttpResponse Download(const std::string& uri);
  static std::string DownloadString(const std::string& uri);
  static std::vector<uint8_t> DownloadBytes(const std::string& uri);

  static constexpr const char* kUserAgent =
      "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/114.0.0.0 "
      "Safari/537.36";
};

}  // namespace NimboKit
