#pragma once

#include <string>

#include "app/sim/sim_command.h"

namespace app {

// `check-levels [DIR]`: loads every level file of a folder (the game's own levels by default)
// and builds its opening board; one line per bad file, then a summary. Exit 1 when any is bad.
class CheckLevelsCommand : public SimCommand {
 public:
  std::string name() const override { return "check-levels"; }
  std::string description() const override {
    return "Load and build every level file of a folder and report the bad ones";
  }
  void Configure(CLI::App& command) override;
  int Run(const SimHost& host) override;

 private:
  std::string folder_;
};

}  // namespace app
