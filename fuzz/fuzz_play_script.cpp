// A `crumblix-sim play` script: read whole, or refused naming its line.

#include <sstream>

#include "app/sim/play_script.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  std::istringstream input{std::string(fuzz::AsText(data, size))};
  std::string error;
  if (!app::ParsePlayScript(input, &error))
    fuzz::Require(error.starts_with("line "), "a refusal naming no line");
  return 0;
}
