#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Every key the game reads from the remote configuration, with its type and in-app default,
// so that readers and the local override agree on each key's form.
enum class RemoteKeyType { Int, Float, Bool, Text };
std::string_view ToName(RemoteKeyType type);

struct RemoteKey {
  std::string_view name;
  RemoteKeyType type;
  std::variant<int32_t, float, bool, std::string_view> defaultValue;  // of the key's type
  bool cached;  // read through FirebaseRemoteCachedValue, so a run offline keeps the last value
};

class RemoteKeys {
 public:
  static std::span<const RemoteKey> All();
  static const RemoteKey* Find(std::string_view name);
  // "amazon_banner_height, amazon_banner_width, ...", sorted.
  static std::string KnownNames();
  // Whether `text` has the form of the key's type; nothing when it has, else the expected form.
  static std::optional<std::string> CheckForm(const RemoteKey& key, std::string_view text);

  // The default of a key of type T (int32_t, float, bool, std::string); throws
  // std::logic_error for a key that is not in the table or of another type.
  template <class T>
  static T Default(std::string_view name);
};

// The keys the game's own code reads today.
namespace remote_keys {
inline constexpr std::string_view kRotateLevels = "rotate_levels";
inline constexpr std::string_view kLevel1MoreMoves = "level_1_more_moves";
inline constexpr std::string_view kHintDelay = "hint_delay";
}  // namespace remote_keys
