#pragma once

// The game's language as the command line gives it (--language NAME|NUMBER) and the wiring of
// the player's texts to the string table.

#include <optional>
#include <string>

namespace app {

// Reads a --language value; answers the problem for a name or number the list lacks.
std::optional<std::string> SetLanguageOption(const std::string& value);

// How the given language is used by a run: as the device's language only (the first start
// picks it, the player's later choice stands), or also chosen for this run.
enum class LanguageUse { DeviceOnly, Choose };
// Starts a run's localization once the preferences are read: forgets what an earlier run in the
// process read, reports the given language as the device's and, for Choose, selects it; the
// player's texts then come from the string table.
void StartLocalization(LanguageUse use);

}  // namespace app
