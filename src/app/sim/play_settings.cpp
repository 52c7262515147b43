/*
 * Splits each NAME=VALUE text and sends it either to the remote overrides or to the game
 * configuration, stopping at the first one that reports a problem.
 */
#include "app/sim/play_settings.h"

#include <string_view>

#include "remote/firebase_remote_config_controller.h"

namespace app {

namespace {

constexpr std::string_view kRemotePrefix = "remote.";

std::optional<std::string> ApplySetting(std::string_view setting, game::Configure& configure) {
  size_t equals = setting.find('=');
  // An empty name is refused ("=5"), but an empty value is passed on ("name=").
  if (equals == std::string_view::npos || equals == 0)
    return "--set needs NAME=VALUE, got \"" + std::string(setting) + "\"";
  std::string_view name = setting.substr(0, equals);
  // Only the first equals sign splits, so "a=b=c" gives the name "a" and the value "b=c".
  std::string_view value = setting.substr(equals + 1);
  if (name.starts_with(kRemotePrefix))
    return FirebaseRemoteConfigController::SetLocalOverride(name.substr(kRemotePrefix.size()), value);
  std::string error;
  if (!configure.SetByName(name, value, &error)) return error;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ApplySettings(const std::vector<std::string>& settings,
                                         game::Configure& configure) {
  for (const std::string& setting : settings) {
    if (auto problem = ApplySetting(setting, configure)) return problem;
  }
  return std::nullopt;
}

}  // namespace app
