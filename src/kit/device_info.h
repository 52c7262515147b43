#pragma once

#include <optional>
#include <string>

// The device's unique identifier, the secret behind the data manager's file key: never log
// or show it. On this platform it is a random identifier made once and kept in the engine's
// preference store under kStoreKey (deleting every preference therefore makes the data
// manager's files unreadable).
class DeviceInfo {
 public:
  static constexpr const char* kStoreKey = "NimboKit.DeviceUniqueIdentifier";

  static std::string UniqueIdentifier();
  // Tests set a fixed identifier; none goes back to the stored one.
  static void SetUniqueIdentifierOverride(std::optional<std::string> identifier);
};
