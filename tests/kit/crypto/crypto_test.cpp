/*
 * Pins the kit's Base64, password encryption, MD5 and scrambling to fixed reference texts, then
 * feeds them malformed input. The static helper and the shared manager are compared on the same
 * inputs, since both must give identical text. The scrambler is built in layers: numbers joined by
 * semicolons, then Base64, then encryption. The refusal test uses that to build inputs that are
 * sound on the outside and wrong only at the core.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/crypto/aes_text_cipher.h"
#include "kit/crypto/cryptography_helper.h"
#include "kit/crypto/cryptography_manager.h"
#include "kit/crypto/enc_ext.h"

namespace {

TEST(EncExtTest, Base64MatchesTheStandardVectors) {
  struct Case {
    std::string bytes, text;
  };
  // The lengths run through every remainder of three: "f" needs two padding signs, "fo" one and
  // "foo" none. The last row has bytes above 127 and yields "/", one of the two signs that are
  // neither letter nor digit.
  const std::vector<Case> cases = {{"", ""},
                                   {"f", "Zg=="},
                                   {"fo", "Zm8="},
                                   {"foo", "Zm9v"},
                                   {"foob", "Zm9vYg=="},
                                   {"fooba", "Zm9vYmE="},
                                   {"foobar", "Zm9vYmFy"},
                                   {"\xff\xfe\xfd", "//79"}};
  for (const Case& c : cases) {
    EXPECT_EQ(EncExt::ToStringBase64(c.bytes), c.text);
    EXPECT_EQ(EncExt::FromBytesToString(EncExt::ToBytesFromBase64String(c.text)), c.bytes) << c.text;
  }
  // Line breaks are skipped wherever they stand, so this reads as "Zm9vYmFy".
  EXPECT_EQ(EncExt::FromBytesToString(EncExt::ToBytesFromBase64String("Zm9v\nYmFy\r\n")), "foobar");
}

TEST(EncExtTest, MalformedBase64IsRejected) {
  // Padding is required and must end the text: "Zg" lacks it, "Zg==Zg==" goes on after it. In
  // "Z===" the single sign carries six bits, too few for one byte.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v!A==", "Zg=a", "====", "Zm9"}) {
    EXPECT_THROW(EncExt::ToBytesFromBase64String(bad), std::invalid_argument) << bad;
  }
}

TEST(EncExtTest, UrlFriendlyEscapesPlusAndSlashOnly) {
  EXPECT_EQ(EncExt::ToUrlFriendly("a+b/c=="), "a%2Bb%2Fc==");
  EXPECT_EQ(EncExt::FromUrlFriendly("a%2Bb%2Fc=="), "a+b/c==");
}

TEST(CryptographyHelperTest, EncryptionMatchesAes256CbcUnderTheSha256OfThePassword) {
  // Reference texts from the openssl command line (key = SHA-256("password"), zero IV).
  struct Case {
    std::string plain, cipher;
  };
  // Padding is added even to whole blocks. "hello" and the empty text each fill one 16-byte block
  // (24 Base64 signs), while the sixteen-character text takes a second block (44 signs).
  const std::vector<Case> cases = {
      {"hello", "ae5dtBC+LdKNJX+PAoEZSA=="},
      {"", "e9h/RSWbmWxY1BjDV4YsXw=="},
      {"exactly sixteen!", "+62sukc/eBj2Hw4lprmJtVLRU+fUlZgf0fAC8ldE2OI="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CryptographyHelper::EncryptString(c.plain, "password"), c.cipher);
    EXPECT_EQ(CryptographyManager::instance().EncryptString(c.plain, "password"), c.cipher);
    EXPECT_EQ(CryptographyHelper::DecryptString(c.cipher, "password"), c.plain);
    EXPECT_EQ(CryptographyManager::instance().DecryptString(c.cipher, "password"), c.plain);
  }
}

TEST(CryptographyHelperTest, BadCipherTextRaisesAnError) {
  // With a fixed IV this cipher text is the same on every run, and so is what the wrong password
  // makes of it.
  std::string cipher = CryptographyHelper::EncryptString("hello", "password");
  EXPECT_THROW(CryptographyHelper::DecryptString(cipher, "other password"), NimboKit::CryptoError);
  // "aGVsbG8=" is sound Base64 but holds 5 bytes, and the last text holds 15, so neither is a
  // whole number of 16-byte blocks. Broken Base64 must also surface as CryptoError here, not as
  // the invalid_argument that EncExt throws.
  for (const char* bad : {"", "not base64!", "aGVsbG8=", "ae5dtBC+LdKNJX+PAoEZ"}) {
    EXPECT_THROW(CryptographyHelper::DecryptString(bad, "password"), NimboKit::CryptoError) << bad;
  }
}

TEST(CryptographyHelperTest, FileSafeBase64TurnsSlashesIntoDashes) {
  // Standard Base64 gives "Pz8/" here. The data manager uses these texts as file names, where a
  // slash would start a new folder.
  EXPECT_EQ(CryptographyHelper::ToBase64("???"), "Pz8-");
  EXPECT_EQ(CryptographyHelper::FromBase64("Pz8-"), "???");
  // Only a slash in the result is replaced; one in the input is encoded like any other byte.
  EXPECT_EQ(CryptographyManager::instance().ToBase64("a/b"), "YS9i");
}

TEST(CryptographyHelperTest, Md5IsUpperCaseHexOfTheAsciiBytes) {
  EXPECT_EQ(CryptographyHelper::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(CryptographyHelper::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // A non-ASCII character counts as one "?", whatever its UTF-8 length.
  EXPECT_EQ(CryptographyHelper::CalculateMD5Hash("\xc3\xa9"), "D1457B72C3FB323A2671125AEF3EAB5D");
  // The euro sign takes three bytes in UTF-8 and still hashes as one "?", so it shares its hash
  // with the two-byte character above.
  EXPECT_EQ(CryptographyManager::instance().CalculateMD5Hash("\xe2\x82\xac"),
            "D1457B72C3FB323A2671125AEF3EAB5D");
}

TEST(CryptographyHelperTest, UselessScramblerRoundTripsAndReadsTextsMadeElsewhere) {
  for (const char* text : {"crumblix-game", "", "p\xc3\xa4ss;w0rd", "a"}) {
    EXPECT_EQ(CryptographyHelper::UselessDecode(CryptographyHelper::UselessEncode(text, "Twelve chars"),
                                                "Twelve chars"),
              text);
  }
  // Made with the openssl command line from the bytes "99;114;...": the construction is the
  // documented one, not only self-consistent.
  EXPECT_EQ(CryptographyHelper::UselessDecode(
                "ixZi2qIvWtiTx24OJbdA9QwnMPPfm0OD0s6Zm00GeWDrmPD/2v1HgPJcMvAqYtOXNAjlYzxO9N"
                "Oj4n32w9nasjfa6UQzyCKBGqtR83g1u30=",
                "Crumbl1xK1t!"),
            "crumblix-game");
}

TEST(CryptographyHelperTest, UselessDecodeRefusesTextsItDidNotMake) {
  // The encryption and Base64 layers are sound, so decoding gets as far as the numbers and fails
  // on "x".
  std::string other =
      CryptographyHelper::EncryptString(CryptographyHelper::ToBase64("1;2;x"), "Twelve chars");
  EXPECT_THROW(CryptographyHelper::UselessDecode(other, "Twelve chars"), std::invalid_argument);
  // 256 is one more than a byte can hold, so it must be refused rather than wrapped round to 0.
  std::string big = CryptographyHelper::EncryptString(CryptographyHelper::ToBase64("256"), "Twelve chars");
  EXPECT_THROW(CryptographyHelper::UselessDecode(big, "Twelve chars"), std::invalid_argument);
  // This text already fails at the outer layer, hence the different exception type.
  EXPECT_THROW(CryptographyHelper::UselessDecode("garbage", "Twelve chars"), NimboKit::CryptoError);
}

}  // namespace
