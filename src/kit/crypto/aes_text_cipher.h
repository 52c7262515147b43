#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace NimboKit {

// Raised when a text does not decode or decrypt. The message never holds key material.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The kit's text cipher: AES-256 in CBC mode with PKCS#7 padding, the key being the SHA-256
// digest of the UTF-8 password and the IV 16 zero bytes; cipher bytes travel as standard
// Base64 text. Stored files and the backend depend on exactly this construction.
class AesTextCipher {
 public:
  explicit AesTextCipher(std::string_view password);
  ~AesTextCipher();
  AesTextCipher(const AesTextCipher&) = delete;
  AesTextCipher& operator=(const AesTextCipher&) = delete;

  std::string Encrypt(std::string_view plainText) const;
  // Throws CryptoError for text that is not Base64 or does not decrypt under this key.
  std::string Decrypt(std::string_view cipherText) const;

 private:
  std::array<uint8_t, 32> key_;
};

}  // namespace NimboKit
