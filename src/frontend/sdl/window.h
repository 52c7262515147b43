#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace frontend::sdl {

struct WindowOptions {
  std::string title = "Crumblix";
  int width = 540;  // window points, portrait by default
  int height = 960;
  // Runs once the window, the screen size and sound are ready; loads the first scene.
  std::function<void()> onReady;
};

// Opens a resizable window and runs `world` in real time until the window is closed or the
// game quits: events in, fixed world steps as real time passes, one drawing per displayed
// frame at up to Application::targetFrameRate(). Returns the exit code.
int RunWindow(engine::World& world, const WindowOptions& options);

}  // namespace frontend::sdl
