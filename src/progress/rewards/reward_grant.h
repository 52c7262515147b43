#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace progress {

// A counter of the progress store that a reward adds to.
enum class GrantedCounter {
  Coins,
  SingleBreaker,
  RowBreaker,
  ColumnBreaker,
  RainbowBreaker,
  OvenBreaker,
  BeginFiveMoves,
  BeginRainbow,
  BeginBombBreaker,
};

// A reward decided but perhaps not yet added. The reward's own record (the claimed day, the spin)
// and this grant are saved together in the preference store before the progress store is
// changed; `before` is the counter's value then. After a crash, a grant still on record is added
// only while the counter still reads `before` (so it is paid once, and never lost in between).
struct PendingGrant {
  GrantedCounter counter = GrantedCounter::Coins;
  int32_t amount = 0;
  int32_t before = 0;
};

std::string_view CounterName(GrantedCounter counter);
// The counter's value now (0 without a progress store).
int32_t CounterValue(GrantedCounter counter);
// Adds the amount, saturating at INT32_MAX, and saves the progress store.
void AddToCounter(GrantedCounter counter, int64_t amount);

// "Coins:30:120"; none for any other text.
std::string FormatPendingGrant(const PendingGrant& grant);
std::optional<PendingGrant> ParsePendingGrant(std::string_view text);

// Puts the grant on record under the key, with `before` the counter's value now unless given;
// the caller saves the preferences together with its own record.
void RecordPendingGrant(const std::string& key, PendingGrant grant,
                        std::optional<int32_t> before = std::nullopt);
// Adds the grant on record under the key and takes it off the record (preferences saved).
// Answers what was added, or none when nothing was on record.
std::optional<PendingGrant> CompletePendingGrant(const std::string& key);
// After a restart: a grant left on record by a run that ended before adding it is added now; one
// that was added already (the counter moved on) is only taken off the record.
void RecoverPendingGrant(const std::string& key);

}  // namespace progress
