#pragma once

#include <optional>
#include <string>
#include <vector>

namespace NimboUserConsent {

struct GdprTextItem {
  std::string name;
  std::string text;
};

// The in-house dialog's texts: {"data": [{"name": "main_text", "text": "..."}, ...]} with the
// names main_text, analytics_text, ads_text and links_to_partners.
struct GdprData {
  std::vector<GdprTextItem> data;

  // The text of the first item of that name, or nothing.
  std::optional<std::string> GetString(const std::string& name) const;

  // Reads the texts file. Nothing, with the reason in `error`, when it is no such object.
  static std::optional<GdprData> Parse(const std::string& text, std::string* error);
  // The built-in texts in the player's language, with the company's details from the settings.
  static GdprData Defaults();
};

// The texts file's address: the publishing company's name picks the host.
std::string GdprTextsUrl();

}  // namespace NimboUserConsent
