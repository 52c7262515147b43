#pragma once

#include <string>

namespace game {
struct Board;
}
namespace identity {
class UserIdController;
class ScoreSenderEncrypted;
}  // namespace identity

namespace app {

// The run's identifiers, signing key, key handshake and signed score sender, wired to consent,
// the remote values and the backend hosts. Made once per run; `launchLink` is the link the
// game was started with (empty: none).
void CreateScoreReporting(const std::string& launchLink);
// The board's score reports go to the run's sender (nothing before CreateScoreReporting).
void ConnectBoardToScores(game::Board& board);
// The run's identifiers and sender, for showing their state; null before CreateScoreReporting.
const identity::UserIdController* RunUserIds();
identity::ScoreSenderEncrypted* RunScoreSender();

}  // namespace app
