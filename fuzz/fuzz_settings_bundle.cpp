// The settings bundle (Configs/ConfigScriptableContainer.json): every registered settings
// class is built from its section, keeping defaults for what is bad.

#include "engine/resources.h"
#include "kit/settings/config_scriptable_container.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  static const std::filesystem::path root = fuzz::ScratchFolder() / "resources";
  fuzz::WriteScratchFile("resources/Configs/ConfigScriptableContainer.json", fuzz::AsText(data, size));
  engine::Resources::SetRoot(root);
  ConfigScriptableContainer::Unload();
  fuzz::Require(ConfigScriptableContainer::instance() != nullptr, "a bundle in place did not load");
  return 0;
}
