#include "identity/rsa_key_pair.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "kit/crypto/enc_ext.h"
#include "kit/nimbo_logger.h"

namespace identity {

namespace {

constexpr int kKeyBits = 2048;

std::string BigNumberParam(EVP_PKEY* key, const char* name) {
  BIGNUM* number = nullptr;
  if (EVP_PKEY_get_bn_param(key, name, &number) != 1) return {};
  std::string bytes(static_cast<size_t>(BN_num_bytes(number)), '\0');
  BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
  BN_free(number);
  return bytes;
}

std::string WithoutPadding(std::string text) {
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

}  // namespace

std::unique_ptr<RsaKeyPair> RsaKeyPair::Generate() {
  EVP_PKEY* key = EVP_RSA_gen(kKeyBits);
  if (!key) {
    NimboLogger::LogError("[ScoreSend]: the RSA key pair could not be made");
    return nullptr;
  }
  return std::unique_ptr<RsaKeyPair>(new RsaKeyPair(key));
}

RsaKeyPair::~RsaKeyPair() {
  EVP_PKEY_free(key_);
}

std::string RsaKeyPair::SignSha256(std::string_view data) const {
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  std::string signature;
  size_t length = 0;
  if (context && EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key_) == 1 &&
      EVP_DigestSign(context, nullptr, &length, reinterpret_cast<const unsigned char*>(data.data()),
                     data.size()) == 1) {
    signature.resize(length);
    if (EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1)
      signature.resize(length);
    else
      signature.clear();
  }
  EVP_MD_CTX_free(context);
  return signature;
}

std::string RsaKeyPair::ModulusBytes() const {
  return BigNumberParam(key_, OSSL_PKEY_PARAM_RSA_N);
}

std::string RsaKeyPair::ExponentBytes() const {
  return BigNumberParam(key_, OSSL_PKEY_PARAM_RSA_E);
}

std::string EncodePublicKey(const RsaKeyPair& key) {
  return std::string(kEncodedPublicKeyHeader) + WithoutPadding(EncExt::ToStringBase64(key.ModulusBytes())) +
         "ID" + EncExt::ToStringBase64(key.ExponentBytes());
}

std::string PublicKeyXml(const RsaKeyPair& key) {
  return "<RSAKeyValue><Modulus>" + EncExt::ToStringBase64(key.ModulusBytes()) + "</Modulus><Exponent>" +
         EncExt::ToStringBase64(key.ExponentBytes()) + "</Exponent></RSAKeyValue>";
}

}  // namespace identity
