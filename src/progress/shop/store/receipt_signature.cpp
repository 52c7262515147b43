/*
 * Makes Ed25519 key pairs, signs text and checks signatures through OpenSSL. Keys pass in and out
 * as PEM text and signatures as Base64, so each call parses its key anew and no state is kept
 * between calls. Signing runs from ReadKey through a one-shot sign to ToBase64; checking first
 * decodes the signature and the key, and verifies only when both were read. An OpenSSL step that
 * fails ends the call with nothing or false.
 */
#include "progress/shop/store/receipt_signature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <vector>

namespace progress::shop {

namespace {

// The three deleters tie OpenSSL's objects to unique_ptr, so each early return below releases what
// was made so far.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Bio = std::unique_ptr<BIO, BioFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

// The memory BIO owns the bytes, so they are copied out before it is freed; an empty BIO gives an
// empty string.
std::string BioText(BIO* bio) {
  char* data = nullptr;
  long size = BIO_get_mem_data(bio, &data);
  return size > 0 ? std::string(data, static_cast<size_t>(size)) : std::string();
}

Key ReadKey(std::string_view pem, bool isPrivate) {
  // The 16 KiB limit also keeps the size within the int that BIO_new_mem_buf takes.
  if (pem.empty() || pem.size() > 16 * 1024) return nullptr;
  Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (!bio) return nullptr;
  // Text that is not a PEM key of the wanted kind gives null, which callers see as an empty Key.
  EVP_PKEY* key = isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                            : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
  return Key(key);
}

std::string ToBase64(const std::vector<unsigned char>& bytes) {
  // Every 3 bytes, or part of 3, become 4 characters: a 64-byte signature needs 4 * 22 = 88.
  // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(written));
  return text;
}

std::optional<std::vector<unsigned char>> FromBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0 || text.size() > 1024) return std::nullopt;
  std::vector<unsigned char> bytes(text.size() / 4 * 3);
  int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: 88 characters ending in "==" decode to 66 bytes,
  // of which 64 are the signature. Left in, the extra bytes would give the signature a wrong
  // length and it would not verify.
  size_t padding = 0;
  if (text.ends_with("=="))
    padding = 2;
  else if (text.ends_with("="))
    padding = 1;
  bytes.resize(static_cast<size_t>(written) - padding);
  return bytes;
}

}  // namespace

std::optional<ReceiptSigningKey> NewReceiptSigningKey() {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  if (!key) return std::nullopt;
  Bio privateBio(BIO_new(BIO_s_mem()));
  Bio publicBio(BIO_new(BIO_s_mem()));
  if (!privateBio || !publicBio) return std::nullopt;
  // No cipher is given, so the private PEM is written unencrypted and ReadKey needs no passphrase.
  if (PEM_write_bio_PrivateKey(privateBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
      PEM_write_bio_PUBKEY(publicBio.get(), key.get()) != 1)
    return std::nullopt;
  return ReceiptSigningKey{BioText(privateBio.get()), BioText(publicBio.get())};
}

std::optional<std::string> SignReceiptText(std::string_view privatePem, std::string_view text) {
  Key key = ReadKey(privatePem, true);
  Context context(EVP_MD_CTX_new());
  if (!key || !context) return std::nullopt;
  // The digest stays null because Ed25519 does its own hashing; naming one makes the
  // initialisation fail.
  if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return std::nullopt;
  size_t size = 0;
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  // With no buffer this call only reports the size needed; the second call signs and sets the size
  // really written.
  if (EVP_DigestSign(context.get(), nullptr, &size, data, text.size()) != 1) return std::nullopt;
  std::vector<unsigned char> signature(size);
  if (EVP_DigestSign(context.get(), signature.data(), &size, data, text.size()) != 1) return std::nullopt;
  signature.resize(size);
  return ToBase64(signature);
}

bool VerifyReceiptText(std::string_view publicPem, std::string_view text, std::string_view signatureBase64) {
  std::optional<std::vector<unsigned char>> signature = FromBase64(signatureBase64);
  Key key = ReadKey(publicPem, false);
  Context context(EVP_MD_CTX_new());
  if (!signature || !key || !context) return false;
  if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // Only 1 means a match. A mismatch gives 0 and other errors may be negative, so a plain truth
  // test would accept some errors.
  return EVP_DigestVerify(context.get(), signature->data(), signature->size(),
                          reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
}

}  // namespace progress::shop
