/*
 * Checks an Authorization header against one pair of credentials. The scheme is compared without
 * regard to case, the rest is decoded from Base64, and the result must equal "user:password" byte
 * for byte. Malformed input of any kind counts as no match.
 */
#include "basic_auth.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <strings.h>

#include <optional>
#include <string>
#include <vector>

namespace devserver {

namespace {

constexpr std::string_view kScheme = "Basic";

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Standard Base64 with padding; nothing when the text is not of that form.
std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::vector<unsigned char> bytes(text.size() / 4 * 3);
  int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                               static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
  // For example, "YTpiYw==" decodes to 6 counted bytes, and taking off 2 leaves the 4 of "a:bc".
  return std::string(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(length) - padding);
}

}  // namespace

bool MatchesBasicAuth(std::string_view headerValue, const backend::BasicCredentials& credentials) {
  headerValue = Trim(headerValue);
  // The length check comes first because the separator is read at the index just behind the
  // scheme.
  if (headerValue.size() <= kScheme.size() ||
      strncasecmp(headerValue.data(), kScheme.data(), kScheme.size()) != 0 ||
      (headerValue[kScheme.size()] != ' ' && headerValue[kScheme.size()] != '\t'))
    return false;
  std::optional<std::string> decoded = DecodeBase64(Trim(headerValue.substr(kScheme.size())));
  if (!decoded) return false;
  std::string expected = credentials.user + ":" + credentials.password;
  // CRYPTO_memcmp needs equal lengths, and its running time does not depend on where the bytes
  // differ.
  return decoded->size() == expected.size() &&
         CRYPTO_memcmp(decoded->data(), expected.data(), expected.size()) == 0;
}

}  // namespace devserver
