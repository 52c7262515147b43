// The in-house consent dialog's texts file, fetched from a hosting service: read as the provider
// reads it, and written back in the file's shape, which must read the same texts.

#include <nlohmann/json.hpp>

#include "consent/gdpr_data.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  using NimboUserConsent::GdprData;
  std::string error;
  std::optional<GdprData> texts = GdprData::Parse(std::string(fuzz::AsText(data, size)), &error);
  if (!texts) {
    fuzz::Require(!error.empty() && error.size() <= 4096, "refused without a short reason");
    return 0;
  }
  nlohmann::json items = nlohmann::json::array();
  for (const auto& item : texts->data) items.push_back({{"name", item.name}, {"text", item.text}});
  std::optional<GdprData> again = GdprData::Parse(nlohmann::json{{"data", items}}.dump(), &error);
  fuzz::Require(again && again->data.size() == texts->data.size(), "texts written back do not read");
  for (size_t i = 0; i < texts->data.size(); ++i)
    fuzz::Require(again->data[i].name == texts->data[i].name && again->data[i].text == texts->data[i].text,
                  "texts written back read differently");
  for (const char* name : {"main_text", "analytics_text", "ads_text", "links_to_partners"})
    fuzz::Require(again->GetString(name) == texts->GetString(name), "a dialog text reads differently");
  return 0;
}
