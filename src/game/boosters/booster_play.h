#pragma once

// The in-play boosters: the player picks one from the bar, then the piece it works on. Nothing
// is spent until the effect is carried out; a refusal is logged and leaves the stock alone.

#include <string>

#include "game/enums.h"

namespace progress {
class GameData;
}

namespace game {

class Board;
class Item;

// A refusal also writes its reason to `refusal` when given.
// Makes the booster the board's active one. Refused (logged) for a type that is not an in-play
// booster, without stock, or while another booster is active.
bool ActivateBooster(Board& board, progress::GameData& data, BOOSTER_TYPE type,
                     std::string* refusal = nullptr);
// No booster is active afterwards; an oven's first pick and its highlight are dropped.
void CancelBooster(Board& board);
// The active booster takes the piece. Refused (logged, nothing spent, the booster stays active)
// when no booster is active, its stock ran out, or the piece does not fit it. The oven takes two
// pieces: the first is remembered and highlighted (picked again it is dropped), the second
// starts their exchange, which spends no move and needs no match; the stock is spent a frame
// after the exchange, and the booster stays active until then.
bool ApplyBooster(Board& board, progress::GameData& data, Item* piece, std::string* refusal = nullptr);

}  // namespace game
