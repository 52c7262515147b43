#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kit/crypto/aes_text_cipher.h"

// The kit's text cryptography (see AesTextCipher for the cipher construction). Main thread
// only: the cipher cache has no lock.
class CryptographyHelper {
 public:
  // Base64 of the AES-256-CBC cipher bytes. One cipher per password is kept and reused.
  static std::string EncryptString(std::string_view plainText, std::string_view password);
  // Throws NimboKit::CryptoError when the text is not Base64 or does not decrypt.
  static std::string DecryptString(std::string_view cipherText, std::string_view password);

  // Base64 of the UTF-8 bytes with every "/" replaced by "-", usable as a file name.
  static std::string ToBase64(std::string_view text);
  // Throws std::invalid_argument when the text is not of that form.
  static std::string FromBase64(std::string_view text);

  // MD5 of the ASCII bytes (each non-ASCII character counts as "?"), upper-case hex.
  static std::string CalculateMD5Hash(std::string_view input);

  // The scrambler of the kit's stored credentials: the UTF-8 bytes as decimal numbers joined
  // by ";", through ToBase64, enciphered under the key phrase (by default the setting
  // CryptographyHelperSettings::uselessKeyPhrase). It hides the texts from a casual look at
  // the bundle, nothing more. Decoding throws NimboKit::CryptoError or std::invalid_argument
  // on a text that was not made so.
  static std::string UselessEncode(std::string_view text);
  static std::string UselessEncode(std::string_view text, std::string_view keyPhrase);
  static std::string UselessDecode(std::string_view text);
  static std::string UselessDecode(std::string_view text, std::string_view keyPhrase);

 private:
  static const NimboKit::AesTextCipher& CipherFor(std::string_view password);
  static inline std::map<std::string, std::unique_ptr<NimboKit::AesTextCipher>, std::less<>> _encryptors;
};
