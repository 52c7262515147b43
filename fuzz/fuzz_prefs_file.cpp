// The preference file (prefs.json) in a data folder: loaded (a damaged one is kept aside), saved
// again and reloaded, which must give the same values.

#include "engine/player_prefs.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  fuzz::ClearDataFolder();
  std::filesystem::path folder = fuzz::ScratchFolder() / "data";
  fuzz::WriteScratchFile("data/prefs.json", fuzz::AsText(data, size));
  engine::PlayerPrefs::LoadFrom(folder);
  engine::PlayerPrefs::SetInt("fuzz.written", 1);  // makes the save write
  auto loaded = engine::PlayerPrefs::All();
  engine::PlayerPrefs::Save();
  engine::PlayerPrefs::LoadFrom(folder);
  fuzz::Require(engine::PlayerPrefs::All() == loaded, "preferences read back differ from what was saved");
  return 0;
}
