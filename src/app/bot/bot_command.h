#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/bot_summary.h"
#include "app/bot/bot_swaps.h"
#include "app/sim/sim_command.h"

namespace app {

// The settings the bot plays with before any --set: animation times 0, hints off.
std::vector<std::string> BotDefaultSettings();

// `bot`: plays levels many times with a bot through the real game code, headless and with
// idle frames skipped, and reports per level how often it wins, with what stars, score and
// moves to spare. The same seed gives the same figures whatever the thread count.
class BotCommand : public SimCommand {
 public:
  std::string name() const override { return "bot"; }
  std::string description() const override {
    return "Play levels many times with a bot and report win rates, stars and scores";
  }
  void Configure(CLI::App& command) override;
  int Run(const SimHost& host) override;

 private:
  int Play();
  std::optional<int> Check();
  // The level numbers asked for; an exit code when the request is refused.
  std::optional<int> ChooseLevels();
  BotLevelSummary PlayLevel(int32_t level, class BotProgress& progress);

  std::optional<int32_t> level_;
  std::string levelRange_;
  std::optional<std::string> levelFile_;
  int32_t games_ = 0;
  uint64_t seed_ = 1;
  int32_t threads_ = 1;
  std::string policyName_ = "random";
  BotPolicy policy_ = BotPolicy::Random;
  bool json_ = false;
  std::optional<std::string> reportDir_;
  std::vector<std::string> settings_;
  bool everyFrame_ = false;
  std::vector<int32_t> levels_;
};

}  // namespace app
