#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/sim_command.h"

namespace app {

// `level --level-file PATH... [--level N...] [--seed S]`: what the game reads from each level
// file and the opening board it builds for the seed, one JSON line per file, so that two files
// can be compared (a level saved again in the map editor must read the same).
class LevelCommand : public SimCommand {
 public:
  std::string name() const override { return "level"; }
  std::string description() const override {
    return "Print what the game reads from level files and their opening boards, one JSON line each";
  }
  void Configure(CLI::App& command) override;
  int Run(const SimHost& host) override;

 private:
  std::vector<std::string> files_;
  std::vector<int32_t> levels_;
  uint64_t seed_ = 1;
};

}  // namespace app
