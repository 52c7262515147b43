#pragma once

#include <string>

namespace game {
class Board;
}
namespace identity {
class UserIdController;
class ScoreSenderBase;
class ScoreEncryption;
}  // namespace identity

namespace app {

// The run's statistics (sessions, the level timer, push messaging, crash reports) and, once a
// backend is configured, its identifiers and the report gate that picks the score sender,
// wired to consent, the remote values and the backend hosts. Made once per run; `launchLink`
// is the link the game was started with (empty: none).
void CreateScoreReporting(const std::string& launchLink);
// The board's score reports and level timer go to the run's gate and timer, when they exist.
void ConnectBoardToScores(game::Board& board);
// For showing their state; null before they exist.
const identity::UserIdController* RunUserIds();
identity::ScoreSenderBase* RunScoreSender();
identity::ScoreEncryption* RunScoreEncryption();

}  // namespace app
