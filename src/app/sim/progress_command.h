#pragma once

#include <string>
#include <vector>

#include "app/sim/sim_command.h"

namespace app {

// `progress`: prints the player's progress stored in the data folder as one JSON line, as the
// progress file holds it (a new player's progress, said so on standard error, when there is no
// file). With `--set KEY=VALUE` the counts are changed and saved first.
class ProgressCommand : public SimCommand {
 public:
  std::string name() const override { return "progress"; }
  std::string description() const override {
    return "Print the player's progress stored in the data folder as JSON";
  }
  void Configure(CLI::App& command) override;
  int Run(const SimHost& host) override;

 private:
  std::vector<std::string> settings_;
};

}  // namespace app
