#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/session_script.h"
#include "app/sim/sim_command.h"

namespace CLI {
class Option;
}

namespace app {

// `session`: the whole game headless from the splash, through the real scenes and pointer
// input, driven by a script of taps, play operations, waits, absences and restarts. Same
// inputs give the same bytes.
class SessionCommand : public SimCommand {
 public:
  std::string name() const override { return "session"; }
  std::string description() const override {
    return "Play the whole game headless from the splash with a script of taps and waits";
  }
  void Configure(CLI::App& command) override;
  int Run(const SimHost& host) override;

 private:
  std::optional<int> Prepare();
  int Play();

  uint64_t seed_ = 1;
  std::string now_ = "2026-01-01 12:00:00";
  std::string script_ = "-";
  std::vector<std::string> settings_;
  std::optional<std::string> services_;
  std::string consent_ = "accept-all";
  std::string launchLink_;
  bool trace_ = false;
  const CLI::Option* dataDir_ = nullptr;
  std::vector<SessionOperation> operations_;
};

}  // namespace app
