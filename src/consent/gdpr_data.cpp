/*
 * Supplies the consent dialog's texts, either parsed from a downloaded JSON text or built from
 * player texts and the company settings. Both ways give the same list of name and text pairs,
 * which the dialog reads through GetString. The address of the JSON text also depends on the
 * settings, through the company name check.
 */
#include "consent/gdpr_data.h"

#include "backend/backend_hosts.h"
#include "consent/gdpr_consent_settings.h"
#include "engine/outside_json.h"
#include "popups/player_texts.h"

namespace NimboUserConsent {

std::optional<std::string> GdprData::GetString(const std::string& name) const {
  for (const GdprTextItem& item : data)
    if (item.name == name) return item.text;
  return std::nullopt;
}

std::optional<GdprData> GdprData::Parse(const std::string& text, std::string* error) {
  std::string reason;
  std::optional<nlohmann::json> parsed = engine::ParseOutsideJson(text, &reason);
  if (!parsed) {
    if (error) *error = reason;
    return std::nullopt;
  }
  // The end iterator stands in for a value that is no object, so the next test can reject both
  // cases with one message.
  auto items = parsed->is_object() ? parsed->find("data") : parsed->end();
  if (!parsed->is_object() || items == parsed->end() || !items->is_array()) {
    if (error) *error = "needs an object with a \"data\" array, got " + engine::DescribeJsonValue(*parsed);
    return std::nullopt;
  }
  GdprData result;
  for (const nlohmann::json& item : *items) {
    // One bad item rejects the whole text, so a caller gets a complete list or nothing.
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("text") ||
        !item["text"].is_string()) {
      if (error) *error = "each item needs a text \"name\" and a text \"text\"";
      return std::nullopt;
    }
    result.data.push_back({item["name"].get<std::string>(), item["text"].get<std::string>()});
  }
  return result;
}

GdprData GdprData::Defaults() {
  const GdprConsentSettings& settings = GdprConsentSettings::i();
  std::string links = popups::PlayerText("gdpr_links_heading") + "\r\n";
  links += settings.companyPrivacyPolicy + "\r\n\r\n";
  // The double line break leaves an empty line after each address. The dialog splits this text at
  // "\n" and makes a button per line, so two addresses take up four lines.
  for (const std::string& address : settings.partnerPrivacyPolicies) links += address + "\r\n\r\n";
  links += popups::PlayerText("gdpr_links_better") + "\r\n" + popups::PlayerText("gdpr_links_thanks");
  return GdprData{{
      {"main_text", popups::PlayerText("gdpr_main_text", settings.dataProtectionEmail)},
      {"analytics_text", "Facebook, Google, Tumblewick GmbH"},
      {"ads_text", popups::PlayerText("gdpr_ads_text")},
      {"links_to_partners", links},
  }};
}

std::string GdprTextsUrl() {
  const BackendHostsSettings& hosts = BackendHostsSettings::i();
  if (GdprConsentSettings::i().IsParvel())
    return hosts.storageHost + "/public-brightloop/docs/gdpr_consent.json";
  return hosts.appHostingHost + "/gdpr_consent_games_2/gdpr_game_data_tumblewick.json";
}

}  // namespace NimboUserConsent
