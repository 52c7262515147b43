#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "consent/consent_platform.h"

namespace NimboUserConsent {

// The "consentPlatform" section of the services script, which steers SimulatedConsentPlatform:
//   "initFailures": 2      the first 2 initialisations end in an error
//   "neverAnswers": true   initialisations never answer (the game's time-out counts them failed)
//   "delaySeconds": 0.5    game seconds before each initialisation answers
//   "processors": [{"name": "Firebase", "template": "42vRvlulK96R-F", "essential": false}, ...]
//                          the ruleset's processors, in place of the built-in ruleset
// Every field is optional; an empty section lets the platform answer promptly.
struct SimulatedConsentPlatformScript {
  static constexpr const char* kSection = "consentPlatform";

  int initFailures = 0;
  bool neverAnswers = false;
  double delaySeconds = 0;
  std::vector<ServiceConsent> processors;  // status unused; empty: the built-in ruleset

  // Reads the section; a field of the wrong form or an unknown field adds a problem (when
  // `problems` is given) and is left out.
  static SimulatedConsentPlatformScript Read(const nlohmann::json& section,
                                             std::vector<std::string>* problems);
  // The processors of the game's ruleset on the platform.
  static std::vector<ServiceConsent> BuiltInRuleset();
};

}  // namespace NimboUserConsent
