// A level file: the loader refuses it with a message, or loads it; a loaded level then gets its
// opening board built and settled headless, as check-levels does.

#include "app/sim/level_check.h"
#include "game/level_loader.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  std::string_view text = fuzz::AsText(data, size);
  std::string error;
  if (!game::LevelLoader::instance().LoadFromText(text, "fuzz.json", &error)) {
    fuzz::Require(!error.empty(), "a refused level without a reason");
    return 0;
  }
  std::filesystem::path file = fuzz::WriteScratchFile("level.json", text);
  app::CheckLevel(app::LevelOfFile(file));
  return 0;
}
