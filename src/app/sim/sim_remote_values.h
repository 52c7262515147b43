#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/configure.h"
#include "game/level_loader.h"

namespace app {

// The remote configuration values the sim answers itself: each key with the game's default,
// changed by `--set remote.KEY=VALUE`. The level loader's switches and the hint delay read here.
class SimRemoteValues {
 public:
  SimRemoteValues();

  // Sets a key from text ("true", "3"). False for an unknown key or a value of the wrong form,
  // with the problem (naming the known keys) in `error`.
  bool Set(std::string_view key, std::string_view value, std::string* error);
  bool Flag(std::string_view key) const;
  float Number(std::string_view key) const;
  // "hint_delay, level_1_more_moves, rotate_levels"
  static std::string KnownKeys();

  // The loader's switches, reading this table (which must outlive the loader's use of them).
  game::LevelLoaderRemote LevelLoaderSwitches() const;
  // Puts the remote values that override settings (the hint delay) into the configuration.
  void ApplyTo(game::Configure& configure) const;

 private:
  struct Entry {
    std::string_view key;
    std::variant<bool, float> value;
  };
  Entry* Find(std::string_view key);
  const Entry* Find(std::string_view key) const;
  std::vector<Entry> entries_;
};

}  // namespace app
