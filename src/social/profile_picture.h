#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "social/facebook_user.h"

namespace social {

// The player's profile picture: fetched from the social network's graph host, kept in the data
// folder as "profilepic.gd".
class ProfilePicture {
 public:
  static constexpr const char* kFileName = "profilepic.gd";
  static constexpr int kLoginPictureSize = 100;

  // The graph address of a user's public picture `size` pixels square. The user id is one
  // path segment whatever it holds.
  static std::string GraphAddress(std::string_view graphHost, std::string_view userId, int size);

  // A picture when `bytes` decode as one; nothing for a cut-off or foreign download.
  static std::optional<Picture> FromBytes(std::string bytes);

  static std::filesystem::path StoredPath();
  // The stored picture; nothing when the file is missing or does not decode.
  static std::optional<Picture> Load();
  // Whether a stored picture is there and decodes (without making it drawable).
  static bool StoredIsReadable();
  // Replaces the stored picture, crash-safely (the old file stays whole until the new one is
  // complete). False when the write failed.
  static bool Save(const Picture& picture);
};

}  // namespace social
