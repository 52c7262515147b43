/*
 * Turns the remote sender number and the old-scoring flag into a sender kind, and a kind into its
 * name.
 */
#include "stats/score_sender_choice.h"

namespace stats {

const char* ToName(ScoreSenderKind kind) {
  switch (kind) {
    case ScoreSenderKind::Old:
      return "Old";
    case ScoreSenderKind::Encrypted:
      return "Encrypted";
    case ScoreSenderKind::New:
      return "New";
  }
  // Reached only by a value outside the enum.
  return "Encrypted";
}

ScoreSenderKind ChooseScoreSender(int32_t senderId, bool isOldScoring) {
  switch (senderId) {
    case 0:
      return isOldScoring ? ScoreSenderKind::Old : ScoreSenderKind::Encrypted;
    case 1:
      return ScoreSenderKind::Old;
    case 3:
      return ScoreSenderKind::New;
    // Covers 2 as well: 2 and 7 both give Encrypted, whatever the flag.
    default:
      return ScoreSenderKind::Encrypted;
  }
}

}  // namespace stats
