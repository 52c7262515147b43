/*
 * Keeps a small typed table of settings that text can change and the game reads as flags or
 * numbers. The type of a key's default decides how its text is parsed and which getter answers for
 * it. The loader's switches look the table up on each call, while the hint delay is copied once by
 * ApplyTo.
 */
#include "app/sim/sim_remote_values.h"

#include <algorithm>

#include "game/text_values.h"

namespace app {

namespace {

constexpr std::string_view kRotateLevels = "rotate_levels";
constexpr std::string_view kLevel1MoreMoves = "level_1_more_moves";
constexpr std::string_view kHintDelay = "hint_delay";

}  // namespace

// Sorted by key; the defaults are those of the remote configuration.
SimRemoteValues::SimRemoteValues()
    : entries_{{kHintDelay, 5.0f}, {kLevel1MoreMoves, false}, {kRotateLevels, false}} {}

SimRemoteValues::Entry* SimRemoteValues::Find(std::string_view key) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
  return found == entries_.end() ? nullptr : &*found;
}

const SimRemoteValues::Entry* SimRemoteValues::Find(std::string_view key) const {
  auto found = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
  return found == entries_.end() ? nullptr : &*found;
}

std::string SimRemoteValues::KnownKeys() {
  std::string names;
  // Reads a freshly built table, so this static method needs no instance and the names keep the
  // constructor's order.
  for (const Entry& entry : SimRemoteValues().entries_)
    names += (names.empty() ? "" : ", ") + std::string(entry.key);
  return names;
}

// A refused value leaves the old one in place, and `error` may be null. "3" sets hint_delay to
// 3.0, while "-1" is refused and the delay stays as it was.
bool SimRemoteValues::Set(std::string_view key, std::string_view value, std::string* error) {
  Entry* entry = Find(key);
  if (!entry) {
    if (error)
      *error = "unknown remote value \"" + std::string(key) + "\"; the known ones are: " + KnownKeys();
    return false;
  }
  const char* problem = nullptr;
  if (std::holds_alternative<bool>(entry->value)) {
    if (auto parsed = game::TextValues::ParseBool(value))
      entry->value = *parsed;
    else
      problem = "needs true or false";
  } else {
    auto parsed = game::TextValues::ParseFloat(value);
    // The comparison is also false for NaN, so NaN is refused too.
    if (parsed && *parsed >= 0)
      entry->value = *parsed;
    else
      problem = "needs a number that is not negative";
  }
  if (problem && error)
    *error = "remote value \"" + std::string(key) + "\" " + problem + ", got \"" + std::string(value) + "\"";
  return problem == nullptr;
}

// An unknown key or a numeric one answers false; nothing is converted.
bool SimRemoteValues::Flag(std::string_view key) const {
  const Entry* entry = Find(key);
  return entry && std::holds_alternative<bool>(entry->value) && std::get<bool>(entry->value);
}

float SimRemoteValues::Number(std::string_view key) const {
  const Entry* entry = Find(key);
  return entry && std::holds_alternative<float>(entry->value) ? std::get<float>(entry->value) : 0.0f;
}

game::LevelLoaderRemote SimRemoteValues::LevelLoaderSwitches() const {
  // The lambdas hold `this`, so a Set made after this call is still seen by the loader.
  return {.rotateLevels = [this] { return Flag(kRotateLevels); },
          .level1MoreMoves = [this] { return Flag(kLevel1MoreMoves); }};
}

void SimRemoteValues::ApplyTo(game::Configure& configure) const {
  // This is a copy: a later Set reaches the configuration only through another ApplyTo.
  configure._hintDelay = Number(kHintDelay);
}

}  // namespace app
