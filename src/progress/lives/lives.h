#pragma once

// The player's lives. Configure carries them: `life`, `timer` (seconds until the next life comes
// back) and `exitDateTime` (the instant, UTC in the kit's date-time text form, at which `life`
// and `timer` were true). Time counts only where the map counts it (CheckRecoveryTime); while a
// level is played the values stand still and the map counts the time passed when it shows
// again, from `exitDateTime`. Every change that is not the clock's is stored at once, so that a
// crash never undoes a spent life or a paid refill.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/wall_clock.h"

namespace game {
class Configure;
}

namespace progress {

// Seconds one life takes to come back: the configured hours, minutes and seconds, at least one
// second (a shorter period would divide by zero).
double OneLifeRecoveryTime(const game::Configure& configure);

// Counts `elapsed` seconds of recovery: lives come back one period apart, the first when the
// timer runs out, each later one a whole period after it, and the timer keeps what is left of
// the period under way. A timer at 0 (or longer than a period) starts a fresh period. Full
// lives stop the timer at 0. Negative time counts as none.
void CalculateTimer(game::Configure& configure, double elapsed);

// Counts the time from `exitDateTime` to `now` and makes `now` the new instant; an unreadable or
// unset `exitDateTime` counts no time, and so does a clock that moved backwards. True while the
// timer runs (lives are missing).
bool CheckRecoveryTime(game::Configure& configure, engine::DateTime now);

// Adds lives (up to the maximum) and stores them (nothing is written when they were full).
void AddLife(int32_t lives);
// Spends one life now (none below 0); the recovery starts if the lives were full. Stored.
void ReduceLife();

// Stores the three values ("string_life", "string_timer", "string_exit_date_time") and saves the
// preference store.
void SaveLifeInfo();
// Reads them back into Configure; a store without "string_life" means full lives. Out-of-range
// counts are brought into range.
void LoadLifeInfo();

// The timer as the life bar shows it: "mm:ss" ("hh:mm:ss" when the period is an hour or more)
// while lives are missing, "5/5" when they are full.
std::string LifeTimerText(const game::Configure& configure);

// The instant `exitDateTime` names, or nothing when it names none (never set or unreadable).
std::optional<engine::DateTime> ReadExitDateTime(const std::string& text);

}  // namespace progress
