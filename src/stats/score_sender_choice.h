#pragma once

#include <cstdint>

namespace stats {

enum class ScoreSenderKind : int32_t { Old = 1, Encrypted = 2, New = 3 };

const char* ToName(ScoreSenderKind kind);  // "Old", "Encrypted", "New"

// The sender the remote "score_sender" picks: 0 follows "is_use_old_score_submit" (old or
// encrypted), 1 old, 2 encrypted, 3 new. Any other value picks the encrypted sender, so
// reports keep flowing under a value this build does not know.
ScoreSenderKind ChooseScoreSender(int32_t senderId, bool isOldScoring);

}  // namespace stats
