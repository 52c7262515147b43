#include "app/sim/sim_commands.h"

#include "app/sim/screenshot_command.h"

namespace app {

std::vector<std::unique_ptr<SimCommand>> SimCommands() {
  std::vector<std::unique_ptr<SimCommand>> commands;
  commands.push_back(std::make_unique<ScreenshotCommand>());
  return commands;
}

}  // namespace app
