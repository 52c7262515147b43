/*
 * Keeps encoded pictures in memory under generated names and asks an installed decoder for their
 * size. One map leads from a stem to its current name, the other from that name to the bytes, and
 * registering replaces both together. Registration does not check the bytes; that takes a separate
 * DecodePicture call.
 */
#include "engine/runtime_pictures.h"

#include <map>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kPrefix = "Runtime/";

PictureDecoder& Decoder() {
  static PictureDecoder decoder;
  return decoder;
}

// Main thread only, like the drawing that reads it.
struct PictureRegistry {
  std::map<std::string, std::string, std::less<>> bytesByName;
  std::map<std::string, std::string, std::less<>> nameByStem;
  int next = 1;
};

PictureRegistry& TheRegistry() {
  static PictureRegistry registry;
  return registry;
}

}  // namespace

void SetPictureDecoder(PictureDecoder decoder) {
  Decoder() = std::move(decoder);
}

std::optional<PictureSize> DecodePicture(std::string_view bytes) {
  if (!Decoder() || bytes.empty()) return std::nullopt;
  std::optional<PictureSize> size = Decoder()(bytes);
  if (size && (size->width <= 0 || size->height <= 0)) return std::nullopt;
  return size;
}

std::string RegisterRuntimePicture(std::string_view stem, std::string bytes) {
  PictureRegistry& registry = TheRegistry();
  // All stems share the counter: "a", "b" and "a" again give Runtime/a/1, Runtime/b/2 and
  // Runtime/a/3.
  std::string name = std::string(kPrefix) + std::string(stem) + "/" + std::to_string(registry.next++);
  if (auto old = registry.nameByStem.find(stem); old != registry.nameByStem.end()) {
    // Pointers handed out for the old name end here.
    registry.bytesByName.erase(old->second);
    old->second = name;
  } else {
    registry.nameByStem.emplace(std::string(stem), name);
  }
  registry.bytesByName.emplace(name, std::move(bytes));
  return name;
}

const std::string* RuntimePictureBytes(std::string_view name) {
  const PictureRegistry& registry = TheRegistry();
  auto it = registry.bytesByName.find(name);
  return it == registry.bytesByName.end() ? nullptr : &it->second;
}

bool IsRuntimePictureName(std::string_view name) {
  // Tests the prefix only, so a replaced name still counts.
  return name.starts_with(kPrefix);
}

}  // namespace engine
