/*
 * Builds a temporary AesTextCipher from the password for each encryption or decryption, and hands
 * Base64 and MD5 to CryptographyHelper's static functions.
 */
#include "kit/crypto/cryptography_manager.h"

#include "kit/crypto/aes_text_cipher.h"
#include "kit/crypto/cryptography_helper.h"

CryptographyManager& CryptographyManager::instance() {
  // Built on first use; C++ makes this initialisation thread-safe, and the object has no fields to
  // share.
  static CryptographyManager manager;
  return manager;
}

std::string CryptographyManager::EncryptString(std::string_view plainText, std::string_view password) const {
  return NimboKit::AesTextCipher(password).Encrypt(plainText);
}

std::string CryptographyManager::DecryptString(std::string_view cipherText, std::string_view password) const {
  return NimboKit::AesTextCipher(password).Decrypt(cipherText);
}

std::string CryptographyManager::ToBase64(std::string_view text) const {
  return CryptographyHelper::ToBase64(text);
}

std::string CryptographyManager::CalculateMD5Hash(std::string_view input) const {
  return CryptographyHelper::CalculateMD5Hash(input);
}
