/*
 * Walks a list of member pointers and sets each of those counts to 1, replacing its old value and
 * leaving other fields alone.
 */
#include "progress/new_player_stock.h"

#include "progress/player_progress.h"

namespace progress {

void SetNewPlayerStock(PlayerProgress& progress) {
  for (int32_t PlayerProgress::*stock :
       {&PlayerProgress::singleBreaker, &PlayerProgress::rowBreaker, &PlayerProgress::columnBreaker,
        &PlayerProgress::rainbowBreaker, &PlayerProgress::ovenBreaker})
    progress.*stock = 1;
}

}  // namespace progress
