#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/adnetworks_settings.h"
#include "ads/ads_initializers.h"

namespace AdNetworks {

// The ad-unit gate: fetches this installation's unit identifiers from the backend, else from
// the static fallback file, else keeps the authored ones, and opens.
class RemoteAdUnitsInitializer : public AdNetworksManagerInitializerBase {
 public:
  // The backend's JSON object.
  struct RemoteAdIdsData {
    std::string banner_ad_unit_id;
    std::string rewarded_ad_unit_id;
    std::string interstitial_ad_unit_id;
  };

  explicit RemoteAdUnitsInitializer(AdsSettings* settings) : settings_(settings) {}

  void Init() override;

  // Writes the identifiers into `settings` as they came: a missing key empties its format's
  // default unit. Custom units with an identifier take their format's new one.
  static void Apply(AdsSettings* settings, const RemoteAdIdsData& data);
  // The reply's object, or nothing when it is not a JSON object.
  static std::optional<RemoteAdIdsData> Read(const std::string& body);
  // The backend's address for this installation, every query value percent-encoded.
  static std::string RequestUrl(const std::string& companyName);
  static std::string FallbackUrl();

 private:
  void RequestData();
  void RequestFallback();
  bool TakeReply(const std::string& body);

  AdsSettings* settings_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// "a b&c" -> "a%20b%26c": every byte but the unreserved ones.
std::string PercentEncode(const std::string& value);

}  // namespace AdNetworks
