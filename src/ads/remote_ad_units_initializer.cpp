/*
 * Fetches the ad unit identifiers and writes them into the ad settings before reporting that its
 * conditions are met. Init asks the backend; a failed request or unusable reply leads to the
 * fallback file, and a second failure leaves the settings as they are. Each of these endings calls
 * ConditionsMet, so start-up goes on without the network. Replies that arrive after this object is
 * gone are dropped through alive_.
 */
#include "ads/remote_ad_units_initializer.h"

#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "backend/backend_hosts.h"
#include "backend/nimbo_web_request.h"
#include "consent/user_consent_controller.h"
#include "engine/application.h"
#include "engine/outside_json.h"
#include "kit/nimbo_logger.h"

namespace AdNetworks {

namespace {

constexpr int kTries = 5;

// The identifiers the backend keys its answer on. Until they are collected on this device
// they are all empty: the chain goes on with them rather than wait for ever.
struct Identifiers {
  std::string googleAdId;
  std::string userId;
  std::string idfv;
};

// Starts with "&", so it has to follow a first parameter; RequestUrl puts packageId there.
std::string IdentifierFragment(const Identifiers& ids) {
  std::string fragment = "&googleAdId=" + PercentEncode(ids.googleAdId) +
                         "&userId=" + PercentEncode(ids.userId) + "&idfv=" + PercentEncode(ids.idfv);
  if (auto* consent = NimboUserConsent::UserConsentController::instance())
    fragment += consent->GetConsentDataParamsUrl(true);
  return fragment;
}

// A field of another type counts as missing. Without the type check, get would throw on a number,
// for example.
std::string TextField(const nlohmann::json& object, const char* key) {
  auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// An identifier as the log shows it: a real one is short, a longer text is cut.
std::string Shown(const std::string& identifier) {
  constexpr size_t kLongest = 100;
  if (identifier.size() <= kLongest) return identifier;
  // A text of 250 bytes is logged as its first 100, followed by "... (250 bytes)".
  return identifier.substr(0, kLongest) + "... (" + std::to_string(identifier.size()) + " bytes)";
}

}  // namespace

// Works byte by byte: a space becomes %20, and a two-byte UTF-8 "é" becomes %C3%A9.
std::string PercentEncode(const std::string& value) {
  std::string encoded;
  // Unsigned, because a negative char would be widened and print as eight hex digits instead of
  // two.
  for (unsigned char c : value) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '_' || c == '.' || c == '~';
    if (unreserved) {
      encoded += static_cast<char>(c);
    } else {
      // Room for the percent sign, two digits and the closing zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      encoded += hex;
    }
  }
  return encoded;
}

std::string RemoteAdUnitsInitializer::RequestUrl(const std::string& companyName) {
  std::string lower;
  // std::tolower is undefined for negative values, hence the cast.
  for (char c : companyName) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const BackendHostsSettings& hosts = BackendHostsSettings::i();
  const std::string base = lower.find("parvel") != std::string::npos
                               ? hosts.gameBackend + "/get/adUnitIds?"
                               : hosts.userBackend + "/brightloop/users/adUnitIdsByGoogleAdId?";
  return base + "packageId=" + PercentEncode(engine::Application::identifier()) + IdentifierFragment({});
}

std::string RemoteAdUnitsInitializer::FallbackUrl() {
  return BackendHostsSettings::i().storageHost + "/public-brightloop/conf/default_ad_unit_ids_" +
         PercentEncode(engine::Application::identifier()) + ".json";
}

// Only a body that isn't a JSON object is refused. Missing fields become empty strings, so an
// object without them still counts as an answer.
std::optional<RemoteAdUnitsInitializer::RemoteAdIdsData> RemoteAdUnitsInitializer::Read(
    const std::string& body) {
  std::optional<nlohmann::json> json = engine::ParseOutsideJson(body);
  if (!json || !json->is_object()) return std::nullopt;
  return RemoteAdIdsData{TextField(*json, "banner_ad_unit_id"), TextField(*json, "rewarded_ad_unit_id"),
                         TextField(*json, "interstitial_ad_unit_id")};
}

// Without settings nothing is written, yet TakeReply still reports the conditions as met.
void RemoteAdUnitsInitializer::Apply(AdsSettings* settings, const RemoteAdIdsData& data) {
  Log(std::string("Apply RemoteIds to settings (") + (settings ? "True" : "False") + ")");
  if (!settings) return;
  auto apply = [](auto& units, const std::string& identifier) {
    units._adUnit->identifierAndroid = identifier;
    // A custom unit takes the shared identifier only if it already had one; an empty one stays
    // empty. The main unit of each format is overwritten regardless.
    for (auto& unit : units._adUnitsCustom)
      if (!unit->identifierAndroid.empty()) unit->identifierAndroid = identifier;
  };
  apply(settings->_bannerUnits, data.banner_ad_unit_id);
  apply(settings->_interstitialUnits, data.interstitial_ad_unit_id);
  apply(settings->_rewardedVideoUnits, data.rewarded_ad_unit_id);
  // The identifiers themselves only as a sensitive line, each cut short: they come from outside.
  NimboLogger::Log("AdNetwInit: Set adSettings: " + Shown(data.banner_ad_unit_id) + " " +
                       Shown(data.interstitial_ad_unit_id) + " " + Shown(data.rewarded_ad_unit_id),
                   true);
}

void RemoteAdUnitsInitializer::Init() {
  Log("Initialize...");
  // The identifiers count as collected (all empty) until their collection lands.
  RequestData();
}

// On false nothing has changed, and the caller picks the next step: the fallback after the first
// request, giving up after the second. The settings are written before ConditionsMet, so whatever
// it sets off finds them in place.
bool RemoteAdUnitsInitializer::TakeReply(const std::string& body) {
  std::optional<RemoteAdIdsData> data = Read(body);
  if (!data) return false;
  Apply(settings_, *data);
  ConditionsMet();
  return true;
}

void RemoteAdUnitsInitializer::RequestData() {
  Log("Request data...");
  std::weak_ptr<bool> alive = alive_;
  NimboWebRequest(
      RequestUrl(""), true,
      [this, alive](const std::string& body) {
        if (alive.expired()) return;
        Log("Data retrieved OK.");
        // A reply that is not a JSON object counts as a failed request.
        if (!TakeReply(body)) RequestFallback();
      },
      [this, alive] {
        if (!alive.expired()) RequestFallback();
      },
      kTries, true);
}

void RemoteAdUnitsInitializer::RequestFallback() {
  Log("Request data FAILED - request fallback...");
  Log("Request fallback data...");
  std::weak_ptr<bool> alive = alive_;
  // Uses this without checking alive_, so both callers below must check it first.
  auto giveUp = [this] {
    Log("Fallback data retrieve FAILED - Initialize with default ads settings");
    ConditionsMet();
  };
  NimboWebRequest(
      FallbackUrl(), false,
      [this, alive, giveUp](const std::string& body) {
        if (alive.expired()) return;
        // There is no third source: an unreadable fallback ends the chain just as a failed request
        // does.
        if (!TakeReply(body)) giveUp();
      },
      [alive, giveUp] {
        if (!alive.expired()) giveUp();
      },
      kTries, true);
}

}  // namespace AdNetworks
