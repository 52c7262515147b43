/*
 * Builds the list from which RunSim registers, matches and runs subcommands; a command that is not
 * pushed here is reported as unknown. Each call makes new objects, and the caller owns them and
 * must keep them alive through the run.
 */
#include "app/sim/sim_commands.h"

#include "app/bot/bot_command.h"
#include "app/sim/check_levels_command.h"
#include "app/sim/level_command.h"
#include "app/sim/play_command.h"
#include "app/sim/progress_command.h"
#include "app/sim/screenshot_command.h"
#include "app/sim/session_command.h"

namespace app {

std::vector<std::unique_ptr<SimCommand>> SimCommands() {
  std::vector<std::unique_ptr<SimCommand>> commands;
  commands.push_back(std::make_unique<PlayCommand>());
  commands.push_back(std::make_unique<SessionCommand>());
  commands.push_back(std::make_unique<ScreenshotCommand>());
  commands.push_back(std::make_unique<CheckLevelsCommand>());
  commands.push_back(std::make_unique<LevelCommand>());
  commands.push_back(std::make_unique<ProgressCommand>());
  commands.push_back(std::make_unique<BotCommand>());
  return commands;
}

}  // namespace app
