/*
 * Encrypts text to Base64 and back through OpenSSL. The constructor hashes the password into the
 * key once; each call then makes its own context, runs init, update and final in that order, and
 * trims the buffer to the bytes actually written. Cipher failures surface as CryptoError.
 */
#include "kit/crypto/aes_text_cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <vector>

#include "kit/crypto/digests.h"
#include "kit/crypto/enc_ext.h"

namespace NimboKit {

namespace {

constexpr uint8_t kZeroIv[16] = {};

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Context NewContext() {
  Context context(EVP_CIPHER_CTX_new());
  if (!context) throw CryptoError("cipher context allocation failed");
  return context;
}

int ToInt(size_t size) {
  // OpenSSL takes lengths as int; the margin of 32 keeps written + tail within range once padding
  // is added.
  if (size > static_cast<size_t>(INT32_MAX) - 32) throw CryptoError("text too large for the cipher");
  return static_cast<int>(size);
}

}  // namespace

AesTextCipher::AesTextCipher(std::string_view password) : key_(Sha256(password)) {}

AesTextCipher::~AesTextCipher() {
  // A plain memset just before the object dies could be optimised away.
  OPENSSL_cleanse(key_.data(), key_.size());
}

std::string AesTextCipher::Encrypt(std::string_view plainText) const {
  Context context = NewContext();
  if (EVP_EncryptInit_ex2(context.get(), EVP_aes_256_cbc(), key_.data(), kZeroIv, nullptr) != 1)
    throw CryptoError("cipher set-up failed");
  // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
  std::vector<uint8_t> out(plainText.size() + 16);
  int written = 0, tail = 0;
  if (EVP_EncryptUpdate(context.get(), out.data(), &written,
                        reinterpret_cast<const uint8_t*>(plainText.data()), ToInt(plainText.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out.data() + written, &tail) != 1)
    throw CryptoError("encryption failed");
  out.resize(static_cast<size_t>(written + tail));
  return EncExt::ToStringBase64(out);
}

std::string AesTextCipher::Decrypt(std::string_view cipherText) const {
  std::vector<uint8_t> in;
  try {
    in = EncExt::ToBytesFromBase64String(cipherText);
  } catch (const std::invalid_argument& error) {
    throw CryptoError(std::string("cipher text is not Base64: ") + error.what());
  }
  // Empty input is refused too, since even an empty plain text encrypts to one block.
  if (in.empty() || in.size() % 16 != 0) throw CryptoError("cipher text is not a whole number of AES blocks");
  Context context = NewContext();
  if (EVP_DecryptInit_ex2(context.get(), EVP_aes_256_cbc(), key_.data(), kZeroIv, nullptr) != 1)
    throw CryptoError("cipher set-up failed");
  std::string out(in.size() + 16, '\0');
  int written = 0, tail = 0;
  auto* target = reinterpret_cast<uint8_t*>(out.data());
  if (EVP_DecryptUpdate(context.get(), target, &written, in.data(), ToInt(in.size())) != 1 ||
      EVP_DecryptFinal_ex(context.get(), target + written, &tail) != 1) {
    // A wrong key shows, if at all, in the padding check of the final step, when decrypted bytes
    // are already in out, so they are wiped before throwing.
    OPENSSL_cleanse(out.data(), out.size());
    throw CryptoError("cipher text does not decrypt with this key");
  }
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

}  // namespace NimboKit
