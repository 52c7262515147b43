#include "kit/device_info.h"

#include <openssl/rand.h>

#include <array>
#include <random>

#include "engine/player_prefs.h"

namespace {

std::optional<std::string>& Override() {
  static std::optional<std::string> identifier;
  return identifier;
}

// 128 random bits as 32 hex digits, from the system's secure generator (never the engine's
// seeded one, which would make the key predictable and shift the game's draws).
std::string NewIdentifier() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : bytes) {
    text.push_back(kHex[byte >> 4]);
    text.push_back(kHex[byte & 15]);
  }
  return text;
}

}  // namespace

std::string DeviceInfo::UniqueIdentifier() {
  if (Override()) return *Override();
  std::string stored = engine::PlayerPrefs::GetString(kStoreKey);
  if (!stored.empty()) return stored;
  stored = NewIdentifier();
  engine::PlayerPrefs::SetString(kStoreKey, stored);
  engine::PlayerPrefs::Save();  // files encrypted with it must stay readable after a crash
  return stored;
}

void DeviceInfo::SetUniqueIdentifierOverride(std::optional<std::string> identifier) {
  Override() = std::move(identifier);
}
