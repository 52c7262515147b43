/*
 * Holds the fixed table of remote keys and answers questions about it: lookup by name, the list of
 * names, whether a text fits a key's type, and the typed in-app default. Find serves both outside
 * callers and Default. The table is constant for the whole run, so the pointers and spans given
 * out stay valid. Each entry's default must hold the variant alternative that matches its declared
 * type, because Default goes by the stored alternative and CheckForm by the declared type.
 */
#include "remote/remote_keys.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "remote/remote_value_text.h"

namespace {

using enum RemoteKeyType;

// Defaults marked "owner" stand in until the feature that reads the key exists; its settings
// give the real default then.
constexpr std::array kKeys = {
    RemoteKey{"rewarded_count_1", Text, std::string_view("2"), false},
    RemoteKey{"sessionLenghtToInvokeBonusMessage", Text, std::string_view("10"), false},
    RemoteKey{"isPartOfBonusExperiment", Bool, false, false},
    RemoteKey{"inter_delay", Float, 90.0f, false},  // owner: the interstitial interval setting
    RemoteKey{"first_inter_delay", Float, -1.0f, false},
    RemoteKey{"early_inter", Bool, true, false},
    RemoteKey{"early_interstitial_delay", Int, 30, false},  // owner
    RemoteKey{"app_resume_interstitial", Bool, true, false},
    RemoteKey{"max_placement", Text, std::string_view(""), false},
    RemoteKey{"amazon_banner_width", Int, 320, true},
    RemoteKey{"amazon_banner_height", Int, 50, true},
    RemoteKey{"amazon_inter_width", Int, 320, true},
    RemoteKey{"amazon_inter_height", Int, 480, true},
    RemoteKey{"amazon_rewarded_width", Int, 320, true},
    RemoteKey{"amazon_rewarded_height", Int, 480, true},
    RemoteKey{"continue_per_round", Int, 0, false},
    RemoteKey{"level_1_autostart", Bool, false, false},
    RemoteKey{"rotate_levels", Bool, false, false},
    RemoteKey{"level_1_more_moves", Bool, false, false},
    RemoteKey{"hint_delay", Float, 5.0f, true},  // owner: the configuration's hint delay
    RemoteKey{"use_hand_tutorial", Bool, false, false},
    RemoteKey{"rate_review_show_percentage", Int, 100, true},
    RemoteKey{"rate_review_delay", Int, 0, true},              // owner: the rate-review settings
    RemoteKey{"rate_review_matches_required", Int, 10, true},  // owner
    RemoteKey{"native_review_delay", Int, 0, true},            // owner
    RemoteKey{"native_review_enabled", Bool, false, true},     // owner
    RemoteKey{"contentProviderEnabled", Bool, true, true},
    RemoteKey{"score_submit_throttle_time", Float, 1.0f, false},  // the score senders' throttleTime
    RemoteKey{"is_use_old_score_submit", Bool, false, true},
    RemoteKey{"score_sender", Int, 0, true},
    RemoteKey{"facebook_login_button_enable", Bool, false, false},  // owner: the login settings
};

}  // namespace

std::string_view ToName(RemoteKeyType type) {
  switch (type) {
    case Int:
      return "a whole number";
    case Float:
      return "a number";
    case Bool:
      return "true or false";
    case Text:
      return "a text";
  }
  // Reached only by a value outside the enumerators; it keeps the function from ending without a
  // result.
  return "a text";
}

std::span<const RemoteKey> RemoteKeys::All() {
  return kKeys;
}

// Searches the table in order and compares names exactly, case included. Null means the key is
// unknown, so callers must test the result before using it.
const RemoteKey* RemoteKeys::Find(std::string_view name) {
  auto found =
      std::find_if(kKeys.begin(), kKeys.end(), [name](const RemoteKey& key) { return key.name == name; });
  return found == kKeys.end() ? nullptr : &*found;
}

std::string RemoteKeys::KnownNames() {
  std::vector<std::string_view> names;
  for (const RemoteKey& key : kKeys) names.push_back(key.name);
  std::sort(names.begin(), names.end());
  std::string joined;
  // The separator goes before each name but the first, which is recognised by `joined` still being
  // empty.
  for (std::string_view name : names) joined += (joined.empty() ? "" : ", ") + std::string(name);
  return joined;
}

std::optional<std::string> RemoteKeys::CheckForm(const RemoteKey& key, std::string_view text) {
  bool fits = true;
  switch (key.type) {
    case Int:
      fits = remote_text::ParseInt32(text).has_value();
      break;
    case Float:
      // Follows ParseFloat, so a hand-typed "0,5" fits a Float key, while an Int key refuses it.
      fits = remote_text::ParseFloat(text).has_value();
      break;
    case Bool:
      // ParseBool reads an empty text as false, but an empty text is not accepted here as a form
      // of true or false.
      fits = remote_text::ParseBool(text).has_value() && !text.empty();
      break;
    // Any text fits, the empty one included.
    case Text:
      break;
  }
  if (fits) return std::nullopt;
  return std::string(ToName(key.type));
}

// Never converts between types: Default<int32_t>("hint_delay") throws, because that default is the
// float 5.0. Both throws point to a mistake in the calling code, not in remote data.
template <class T>
T RemoteKeys::Default(std::string_view name) {
  const RemoteKey* key = Find(name);
  if (!key) throw std::logic_error("no remote key \"" + std::string(name) + "\"");
  // Text defaults are stored as string_view, and the variant has no std::string alternative, so
  // this type needs a branch of its own that copies the text.
  if constexpr (std::is_same_v<T, std::string>) {
    if (const auto* text = std::get_if<std::string_view>(&key->defaultValue)) return std::string(*text);
  } else {
    if (const auto* value = std::get_if<T>(&key->defaultValue)) return *value;
  }
  throw std::logic_error("the remote key \"" + std::string(name) + "\" is of another type");
}

// The template's body is in this file alone, so other files can link only to the types
// instantiated here. A new type needs a line here and an alternative in RemoteKey's variant.
template int32_t RemoteKeys::Default<int32_t>(std::string_view);
template float RemoteKeys::Default<float>(std::string_view);
template bool RemoteKeys::Default<bool>(std::string_view);
template std::string RemoteKeys::Default<std::string>(std::string_view);
