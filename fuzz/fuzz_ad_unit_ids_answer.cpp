// The backend's answer with this installation's ad-unit identifiers (also the shape of the
// static fallback file): read, applied to the game's authored unit set with sensitive lines
// logged (as a developer build logs them), and written back as the backend writes it, which must
// read the same.

#include <nlohmann/json.hpp>

#include "ads/adnetworks_settings.h"
#include "ads/remote_ad_units_initializer.h"
#include "kit/nimbo_logger_settings.h"
#include "support.h"

namespace {

using Reply = AdNetworks::RemoteAdUnitsInitializer::RemoteAdIdsData;

bool Same(const Reply& a, const Reply& b) {
  return a.banner_ad_unit_id == b.banner_ad_unit_id && a.rewarded_ad_unit_id == b.rewarded_ad_unit_id &&
         a.interstitial_ad_unit_id == b.interstitial_ad_unit_id;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  NimboLoggerSettings::i().IsLogSensitiveData = true;
  using AdNetworks::RemoteAdUnitsInitializer;
  std::optional<Reply> reply = RemoteAdUnitsInitializer::Read(std::string(fuzz::AsText(data, size)));
  if (!reply) return 0;
  AdnetworksSettings settings = AdnetworksSettings::Authored();
  RemoteAdUnitsInitializer::Apply(&settings.settingsDefault, *reply);
  const AdsSettings& units = settings.settingsDefault;
  fuzz::Require(units._bannerUnits._adUnit->identifierAndroid == reply->banner_ad_unit_id &&
                    units._interstitialUnits._adUnit->identifierAndroid == reply->interstitial_ad_unit_id &&
                    units._rewardedVideoUnits._adUnit->identifierAndroid == reply->rewarded_ad_unit_id,
                "the units do not carry the identifiers read");
  nlohmann::json written = {{"banner_ad_unit_id", reply->banner_ad_unit_id},
                            {"rewarded_ad_unit_id", reply->rewarded_ad_unit_id},
                            {"interstitial_ad_unit_id", reply->interstitial_ad_unit_id}};
  std::optional<Reply> again = RemoteAdUnitsInitializer::Read(written.dump());
  fuzz::Require(again && Same(*again, *reply), "identifiers written back read differently");
  return 0;
}
