#include "app/sim/play_settings.h"

namespace app {

namespace {

constexpr std::string_view kRemotePrefix = "remote.";

std::optional<std::string> ApplySetting(std::string_view setting, game::Configure& configure,
                                        SimRemoteValues& remote) {
  size_t equals = setting.find('=');
  if (equals == std::string_view::npos || equals == 0)
    return "--set needs NAME=VALUE, got \"" + std::string(setting) + "\"";
  std::string_view name = setting.substr(0, equals);
  std::string_view value = setting.substr(equals + 1);
  std::string error;
  if (name.starts_with(kRemotePrefix)) {
    if (!remote.Set(name.substr(kRemotePrefix.size()), value, &error)) return error;
    // The override takes effect at once, so a later --set of the field itself still wins.
    remote.ApplyTo(configure);
    return std::nullopt;
  }
  if (!configure.SetByName(name, value, &error)) return error;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ApplySettings(const std::vector<std::string>& settings, game::Configure& configure,
                                         SimRemoteValues& remote) {
  for (const std::string& setting : settings) {
    if (auto problem = ApplySetting(setting, configure, remote)) return problem;
  }
  return std::nullopt;
}

}  // namespace app
