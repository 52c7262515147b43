#include "kit/crypto/cryptography_helper.h"

#include <algorithm>

#include "kit/crypto/digests.h"
#include "kit/crypto/enc_ext.h"

namespace {

// Each UTF-8 sequence stands for one character; ASCII keeps only the ASCII ones.
std::string ToAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t consumed = 1;
    while (consumed < length && i + consumed < text.size() &&
           (static_cast<uint8_t>(text[i + consumed]) & 0xC0) == 0x80)
      ++consumed;
    out.push_back('?');
    i += consumed;
  }
  return out;
}

}  // namespace

const NimboKit::AesTextCipher& CryptographyHelper::CipherFor(std::string_view password) {
  auto it = _encryptors.find(password);
  if (it == _encryptors.end())
    it =
        _encryptors.emplace(std::string(password), std::make_unique<NimboKit::AesTextCipher>(password)).first;
  return *it->second;
}

std::string CryptographyHelper::EncryptString(std::string_view plainText, std::string_view password) {
  return CipherFor(password).Encrypt(plainText);
}

std::string CryptographyHelper::DecryptString(std::string_view cipherText, std::string_view password) {
  return CipherFor(password).Decrypt(cipherText);
}

std::string CryptographyHelper::ToBase64(std::string_view text) {
  std::string encoded = EncExt::ToStringBase64(text);
  std::replace(encoded.begin(), encoded.end(), '/', '-');
  return encoded;
}

std::string CryptographyHelper::FromBase64(std::string_view text) {
  std::string encoded(text);
  std::replace(encoded.begin(), encoded.end(), '-', '/');
  return EncExt::FromBytesToString(EncExt::ToBytesFromBase64String(encoded));
}

std::string CryptographyHelper::CalculateMD5Hash(std::string_view input) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (uint8_t byte : NimboKit::Md5(ToAscii(input))) {
    hex.push_back(kHex[byte >> 4]);
    hex.push_back(kHex[byte & 15]);
  }
  return hex;
}
