#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

// What the sim binary provides that the app layer cannot do by itself.
struct SimHost {
  // Draws the current world at width x height pixels into a PNG; an error message on failure.
  std::function<std::optional<std::string>(const std::filesystem::path& file, int width, int height)>
      saveScreenshot;
};

// A subcommand of crumblix-sim. Configure declares its options on its own CLI11 app; Run
// does the work after a successful parse, with the resources and data folder already set.
class SimCommand {
 public:
  virtual ~SimCommand() = default;
  virtual std::string name() const = 0;
  virtual std::string description() const = 0;
  virtual void Configure(CLI::App& command) = 0;
  // The exit code (see exit_codes.h).
  virtual int Run(const SimHost& host) = 0;
};

}  // namespace app
