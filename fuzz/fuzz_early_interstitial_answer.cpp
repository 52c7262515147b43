// The backend's answer to whether this run shows an early interstitial ({"show": true}): read, and
// written back as the backend writes it, which must give the same verdict.

#include <nlohmann/json.hpp>

#include "ads/early_inters.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  bool show = AdNetworks::ReadEarlyInterstitialAnswer(std::string(fuzz::AsText(data, size)));
  nlohmann::json written = {{"show", show}};
  fuzz::Require(AdNetworks::ReadEarlyInterstitialAnswer(written.dump()) == show,
                "the verdict written back reads differently");
  return 0;
}
