#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/play_script.h"
#include "app/sim/sim_command.h"
#include "app/sim/sim_level.h"
#include "game/enums.h"

namespace CLI {
class Option;
}

namespace app {

// `play`: plays a level headless with a seed, settings and a script of swaps, and prints the
// state as one JSON line. Same level, seed, settings and script give the same bytes.
class PlayCommand : public SimCommand {
 public:
  std::string name() const override { return "play"; }
  std::string description() const override {
    return "Play a level headless with a script of swaps and print the state as JSON";
  }
  void Configure(CLI::App& command) override;
  int Run(const SimHost& host) override;

 private:
  int Play();
  // Applies the settings, loads the level and the script; an exit code when one is refused.
  std::optional<int> Prepare();
  std::optional<int> LoadScript();

  std::optional<int32_t> level_;
  std::optional<std::string> levelFile_;
  uint64_t seed_ = 1;
  std::vector<std::string> settings_;
  std::vector<std::string> beginNames_;
  std::vector<game::BOOSTER_TYPE> beginBoosters_;
  std::string script_ = "-";
  std::optional<std::string> services_;
  bool trace_ = false;
  // The common --data-dir option: given or not decides whether a temporary folder is used.
  const CLI::Option* dataDir_ = nullptr;
  SimLevel chosen_;
  std::vector<PlayOperation> operations_;
};

}  // namespace app
