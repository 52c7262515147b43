// The game without a window: the sim tool's subcommands.
#include "app/sim/sim_command_line.h"
#include "app/sim/sim_commands.h"
#include "frontend/sdl/picture_decoding.h"
#include "frontend/sdl/screenshot.h"

int main(int argc, char** argv) {
  frontend::sdl::InstallPictureDecoder();
  app::SimHost host;
  host.saveScreenshot = frontend::sdl::SaveScreenshot;
  return app::RunSim(argc, argv, host, app::SimCommands());
}
