#pragma once

#include <memory>
#include <string>
#include <string_view>

using EVP_PKEY = struct evp_pkey_st;

namespace identity {

// A 2048-bit RSA key pair made for one run. The private half never leaves this object: it
// is neither exported nor written anywhere, only used to sign.
class RsaKeyPair {
 public:
  // A fresh key pair with the exponent 65537, or null when the library fails (logged).
  static std::unique_ptr<RsaKeyPair> Generate();
  ~RsaKeyPair();
  RsaKeyPair(const RsaKeyPair&) = delete;
  RsaKeyPair& operator=(const RsaKeyPair&) = delete;

  // RSASSA-PKCS1-v1_5 with SHA-256 over `data`: the raw signature bytes, empty on failure.
  std::string SignSha256(std::string_view data) const;
  // Big-endian unsigned bytes of the modulus and the public exponent, no leading zeros.
  std::string ModulusBytes() const;
  std::string ExponentBytes() const;

 private:
  explicit RsaKeyPair(EVP_PKEY* key) : key_(key) {}
  EVP_PKEY* key_;
};

// The public key as the partner expects it: a fixed 44-character header (the Base64 text of
// the DER prefix of a 2048-bit RSA SubjectPublicKeyInfo up to the modulus), the modulus in
// Base64 without its padding, "ID", then the exponent in Base64. For the exponent 65537 this
// is the standard Base64 of the DER SubjectPublicKeyInfo.
std::string EncodePublicKey(const RsaKeyPair& key);
inline constexpr std::string_view kEncodedPublicKeyHeader = "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA";

// The public key in the XML form of the partner's RSA facility (modulus and exponent).
std::string PublicKeyXml(const RsaKeyPair& key);

}  // namespace identity
