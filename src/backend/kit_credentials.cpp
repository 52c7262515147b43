/*
 * Turns the enciphered name and password of a settings bundle into Basic credentials. One way in
 * reads the loaded settings objects, the other a bundle's JSON text, and both end in Decipher, so
 * the same texts and key phrase give the same result. They differ in failure: the first logs and
 * returns empty credentials, the second returns nothing and leaves the reason to its caller.
 */
#include "backend/kit_credentials.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "backend/nimbo_web_request_settings.h"
#include "engine/outside_json.h"
#include "kit/crypto/cryptography_helper.h"
#include "kit/crypto/cryptography_helper_settings.h"
#include "kit/nimbo_logger.h"

namespace backend {

namespace {

std::optional<BasicCredentials> Decipher(const std::string& nameE, const std::string& passE,
                                         const std::string& keyPhrase, std::string* error) {
  // One missing text is enough to refuse, since credentials with only one half are not usable().
  if (nameE.empty() || passE.empty()) {
    if (error) *error = "the bundle holds no backend credentials";
    return std::nullopt;
  }
  try {
    return BasicCredentials{CryptographyHelper::UselessDecode(nameE, keyPhrase),
                            CryptographyHelper::UselessDecode(passE, keyPhrase)};
  } catch (const std::exception&) {
    // The reason would say nothing useful, and the texts must not be shown.
    if (error) *error = "the backend credentials in the bundle cannot be deciphered with its key phrase";
    return std::nullopt;
  }
}

// Gives `otherwise` when the section is missing or not an object, and when the field is missing or
// not a string, so a number in place of a text is treated as absent.
std::string TextField(const nlohmann::json& bundle, const char* section, const char* field,
                      const std::string& otherwise) {
  auto found = bundle.find(section);
  if (found == bundle.end() || !found->is_object()) return otherwise;
  auto value = found->find(field);
  return value != found->end() && value->is_string() ? value->get<std::string>() : otherwise;
}

}  // namespace

BasicCredentials KitCredentials() {
  std::string error;
  // Decipher catches its own failures, so the catch below is for the settings lookups throwing.
  try {
    const NimboWebRequestSettings& settings = NimboWebRequestSettings::i();
    if (auto credentials = Decipher(settings.authNameE, settings.authPassE,
                                    CryptographyHelperSettings::i().uselessKeyPhrase, &error))
      return *credentials;
  } catch (const std::exception&) {
    error = "no settings bundle";
  }
  NimboLogger::LogError("NimboWebRequest: no credentials for an authenticated request: " + error);
  return {};
}

std::optional<BasicCredentials> KitCredentialsFromBundle(const std::string& bundleJsonText,
                                                         std::string* error) {
  // Text that cannot be parsed becomes a null value, which the object check below then refuses.
  nlohmann::json bundle =
      engine::ParseOutsideJson(bundleJsonText, nullptr, {.allowComments = true}).value_or(nlohmann::json());
  if (!bundle.is_object()) {
    if (error) *error = "the settings bundle is not a JSON object";
    return std::nullopt;
  }
  // Missing credentials become empty texts, which Decipher reports; a missing key phrase falls
  // back to the default instead of failing.
  return Decipher(TextField(bundle, NimboWebRequestSettings::kFieldName, "authNameE", ""),
                  TextField(bundle, NimboWebRequestSettings::kFieldName, "authPassE", ""),
                  TextField(bundle, CryptographyHelperSettings::kFieldName, "uselessKeyPhrase",
                            CryptographyHelperSettings::kDefaultUselessKeyPhrase),
                  error);
}

}  // namespace backend
