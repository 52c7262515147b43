// The services script (--services FILE) with the sections of every simulated service checked,
// as both binaries do at start.

#include "app/use_services_script.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  std::filesystem::path file = fuzz::WriteScratchFile("services.json", fuzz::AsText(data, size));
  app::UseServicesScript(file);
  return 0;
}
