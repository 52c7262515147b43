#pragma once

#include <array>
#include <string_view>

namespace NimboUserConsent {

// A data processor the platform reports, and whether it serves advertising.
struct DataProvider {
  std::string_view name;       // as the platform reports it
  std::string_view template_;  // the platform's template identifier
  bool isAds = false;
  std::string_view partname;  // lower-case fragment of the name
};

// The known processors, in the order they are matched.
extern const std::array<DataProvider, 23> dataProviders;
// Counts as advertising: a processor nobody knows may sell data.
inline constexpr DataProvider defaultProviderAds{"", "", true, ""};
inline constexpr DataProvider defaultProviderNotAds{"", "", true, ""};
// Name fragments of advertising companies.
extern const std::array<std::string_view, 27> possibleAdsPartnames;

// The processors whose consent is the player's analytics consent under the platform.
inline constexpr std::array<std::string_view, 2> kAnalyticsProcessors = {"Firebase", "Flurry Analytics"};

}  // namespace NimboUserConsent
