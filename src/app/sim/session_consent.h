#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace app {

// The session's "consent" section: the regimes, the provider, its every answer, the platform's
// per-processor list and which consent dialog is up (null before the controller exists).
nlohmann::ordered_json SessionConsentJson();

// A consent dialog waits for the player: the splash does not go on by itself meanwhile.
bool ConsentDialogWaits();

// How the session answers the consent dialog of the start (--consent): as a player who accepts
// all or denies all at once, or not at all, leaving it to the script's taps ("ask").
enum class SessionConsentAnswer { AcceptAll, DenyAll, Ask };
std::optional<SessionConsentAnswer> SessionConsentAnswerFromName(std::string_view name);
void SetSessionConsentAnswer(SessionConsentAnswer answer);
// Answers a dialog that waits on the splash as set; true when it pressed something.
bool AnswerStartConsentDialog();

}  // namespace app
