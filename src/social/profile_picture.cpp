/*
 * Turns downloaded or stored bytes into a picture that can be drawn, and keeps one on disk. A
 * login's download and Load both pass through FromBytes, which registers a name only for bytes
 * that decode. Save writes those same bytes unchanged, so a later Load starts from what was
 * downloaded.
 */
#include "social/profile_picture.h"

#include <fmt/format.h>

#include <utility>

#include "engine/files.h"
#include "engine/runtime_pictures.h"

namespace social {

namespace {

constexpr const char* kPictureStem = "ProfilePicture";

// Letters, digits, "-", "_" and "~" stay; everything else, "." too (so no id reads as "." or
// ".." in a path), is percent-encoded.
std::string PathSegment(std::string_view text) {
  std::string segment;
  // Read as unsigned so that bytes above 127 stay positive: 0xC3 is written as "%C3".
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || c == '~';
    // For example "a.b/c" becomes "a%2Eb%2Fc", so an id cannot add a path segment or begin the
    // query.
    segment += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return segment;
}

}  // namespace

std::string ProfilePicture::GraphAddress(std::string_view graphHost, std::string_view userId, int size) {
  std::string host(graphHost);
  while (!host.empty() && host.back() == '/') host.pop_back();
  return fmt::format("{}/{}/picture?width={}&height={}", host, PathSegment(userId), size, size);
}

std::optional<Picture> ProfilePicture::FromBytes(std::string bytes) {
  if (!engine::DecodePicture(bytes)) return std::nullopt;
  Picture picture;
  // Registration has to come before the move below, which takes the data out of `bytes`.
  picture.name = engine::RegisterRuntimePicture(kPictureStem, bytes);
  picture.bytes = std::move(bytes);
  return picture;
}

std::filesystem::path ProfilePicture::StoredPath() {
  return engine::DataFolder::Path() / kFileName;
}

std::optional<Picture> ProfilePicture::Load() {
  std::optional<std::string> bytes = engine::files::ReadFile(StoredPath());
  if (!bytes) return std::nullopt;
  return FromBytes(std::move(*bytes));
}

bool ProfilePicture::StoredIsReadable() {
  std::optional<std::string> bytes = engine::files::ReadFile(StoredPath());
  return bytes && engine::DecodePicture(*bytes);
}

bool ProfilePicture::Save(const Picture& picture) {
  return engine::files::WriteFileAtomically(StoredPath(), picture.bytes);
}

}  // namespace social
