/*
 * Builds a simulated interface list from a JSON section, reporting bad entries to the caller and
 * carrying on with the usable ones.
 */
#include "identity/vpn/network_interfaces.h"

namespace identity {

namespace {
constexpr size_t kMaxNames = 64;
constexpr size_t kMaxNameLength = 64;
}  // namespace

std::shared_ptr<SimulatedNetworkInterfaces> SimulatedNetworkInterfaces::FromSection(
    const nlohmann::json& section, std::vector<std::string>* problems) {
  auto interfaces = std::make_shared<SimulatedNetworkInterfaces>();
  if (!section.contains("names")) return interfaces;
  const nlohmann::json& names = section["names"];
  if (!names.is_array() || names.size() > kMaxNames) {
    problems->push_back("networkInterfaces.names must be a list of at most 64 names");
    return interfaces;
  }
  // Clearing only after validation keeps the default names for a missing or malformed list; a
  // valid empty list yields no interfaces at all.
  interfaces->names.clear();
  for (const nlohmann::json& name : names) {
    if (name.is_string() && name.get<std::string>().size() <= kMaxNameLength)
      interfaces->names.push_back(name.get<std::string>());
    else
      problems->push_back("networkInterfaces.names: an entry that is not a short text was left out");
  }
  return interfaces;
}

}  // namespace identity
