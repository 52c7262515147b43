#pragma once

#include <string>
#include <string_view>

// The data manager's cryptography: the same cipher as CryptographyHelper, but a fresh cipher
// for every call, so nothing derived from a password stays in memory between calls.
class CryptographyManager {
 public:
  static CryptographyManager& instance();

  std::string EncryptString(std::string_view plainText, std::string_view password) const;
  // Throws NimboKit::CryptoError when the text is not Base64 or does not decrypt.
  std::string DecryptString(std::string_view cipherText, std::string_view password) const;
  std::string ToBase64(std::string_view text) const;
  std::string CalculateMD5Hash(std::string_view input) const;

 private:
  CryptographyManager() = default;
};
