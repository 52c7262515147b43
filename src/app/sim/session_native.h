#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace app {

// Answers the native box waiting for the player: its button `button`, or a dismissal for -1.
// Nothing when done, else why not.
std::optional<std::string> AnswerNativePopup(int button);

// The state the session shows of the sound switches, the review prompt and the native boxes.
nlohmann::ordered_json SoundState();
nlohmann::ordered_json RateUsState();
nlohmann::ordered_json NativePopupsState();

}  // namespace app
