#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "identity/simulated_identifier_sources.h"

namespace identity {

// The services script's section "identifiers": per source ("gaid", "appSetId", "contentValue",
// "installReferrer") a value or a failure, each after an optional delay of game time:
//   {"gaid": {"value": "...", "delay": 0.5}, "contentValue": {"fail": "not installed"}}
// Sources the section leaves out keep their defaults; what is wrong goes to `problems` and
// that source keeps its default too.
inline constexpr const char* kIdentifiersSection = "identifiers";
SimulatedIdentifiersScript IdentifiersFromSection(const nlohmann::json& section,
                                                  std::vector<std::string>* problems);

}  // namespace identity
