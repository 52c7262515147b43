/*
 * Reads the whole settings bundle into memory, lets the backend's own parser extract the
 * credentials, and passes on only a usable pair.
 */
#include "bundle_credentials.h"

#include <fstream>
#include <sstream>

#include "backend/kit_credentials.h"

namespace devserver {

std::optional<backend::BasicCredentials> BundleCredentials(const std::filesystem::path& resources,
                                                           std::string* error) {
  std::filesystem::path bundle = resources / "Configs" / "ConfigScriptableContainer.json";
  std::ifstream file(bundle, std::ios::binary);
  if (!file) {
    if (error) *error = "no settings bundle at " + bundle.string();
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::string reason;
  auto credentials = backend::KitCredentialsFromBundle(text.str(), &reason);
  if (!credentials || !credentials->usable()) {
    // The parser may give no reason, as when it returns a pair that is not usable, so a general
    // text stands in.
    if (error) *error = bundle.string() + ": " + (reason.empty() ? "no usable credentials" : reason);
    return std::nullopt;
  }
  return credentials;
}

}  // namespace devserver
