/*
 * Checks how the game's public key is encoded, how a report query is built and signed, and how
 * work waits for the key to be made. Keys and signatures are judged by OpenSSL, through its
 * library and its command-line tool, so the code under test is not checked only against itself.
 * The encoding and signature tests share a single key, while the last test makes its own through
 * the frame loop. That one needs the world to be stepped, because the key arrives some frames
 * after it is asked for.
 */
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "identity/key_pair_maker.h"
#include "identity/report_query.h"
#include "identity/rsa_key_pair.h"
#include "identity/score_encryption.h"
#include "kit/crypto/enc_ext.h"
#include "kit/kit_test.h"

namespace {

using identity::ReportContext;
using identity::ScoreReport;

// One key for the whole binary: making one takes a noticeable moment.
const identity::RsaKeyPair& SharedKey() {
  // Made on the first call and kept until the process ends, so the returned reference stays valid
  // for every test.
  static std::unique_ptr<identity::RsaKeyPair> key = identity::RsaKeyPair::Generate();
  return *key;
}

// Reads the text as a DER SubjectPublicKeyInfo and writes it back: equal only when the text
// is a well-formed standard encoding.
std::string ReencodedDer(const std::string& base64) {
  EncExt::Bytes der = EncExt::ToBytesFromBase64String(base64);
  // d2i_PUBKEY moves the pointer it is given past the bytes it read, so it gets a separate cursor.
  const unsigned char* cursor = der.data();
  EVP_PKEY* key = d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size()));
  // This text can never equal an encoded key, so the comparison fails and the test output shows
  // why.
  if (!key) return "unreadable";
  // A null pointer makes i2d_PUBKEY allocate the buffer itself. The text must be copied out before
  // OPENSSL_free releases it.
  unsigned char* out = nullptr;
  int length = i2d_PUBKEY(key, &out);
  std::string text =
      EncExt::ToStringBase64(std::string_view(reinterpret_cast<char*>(out), static_cast<size_t>(length)));
  OPENSSL_free(out);
  EVP_PKEY_free(key);
  return text;
}

TEST(PublicKeyEncodingTest, IsTheStandardDerFormWithTheFixedHeader) {
  std::string encoded = identity::EncodePublicKey(SharedKey());
  // Base64 turns 3 bytes into 4 characters: the 294 bytes checked below are 98 groups, so 392
  // characters with no padding.
  EXPECT_EQ(encoded.size(), 392u);
  EXPECT_EQ(encoded.substr(0, 44), identity::kEncodedPublicKeyHeader);
  EXPECT_EQ(ReencodedDer(encoded), encoded);
  EXPECT_EQ(EncExt::ToBytesFromBase64String(encoded).size(), 294u);
  EXPECT_TRUE(encoded.ends_with("IDAQAB")) << encoded;
}

// PEM wants the Base64 text in lines of at most 64 characters. A key of 392 characters gives six
// full lines and a last one of 8.
std::string PemOf(const std::string& base64Der) {
  std::string pem = "-----BEGIN PUBLIC KEY-----\n";
  for (size_t i = 0; i < base64Der.size(); i += 64) pem += base64Der.substr(i, 64) + "\n";
  return pem + "-----END PUBLIC KEY-----\n";
}

// Binary mode keeps the bytes exact, which a raw signature and the signed data both need. The
// stream closes on return, so the file is complete before the tool reads it.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
}

// Runs the openssl command-line tool's verification; true when it accepts.
bool OpensslAccepts(const std::filesystem::path& folder, const std::string& publicKey,
                    const std::string& data, const std::string& signature) {
  WriteFile(folder / "key.pem", PemOf(publicKey));
  WriteFile(folder / "data.txt", data);
  WriteFile(folder / "signature.bin", signature);
  // The quotes keep spaces in the folder's path from splitting the arguments. A path that itself
  // holds a single quote would break the command.
  std::string command = "openssl dgst -sha256 -verify '" + (folder / "key.pem").string() + "' -signature '" +
                        (folder / "signature.bin").string() + "' '" + (folder / "data.txt").string() +
                        "' > /dev/null 2>&1";
  // A tool that is absent or cannot read its files also gives false. A rejection therefore means
  // something only next to an acceptance made with the same setup.
  return std::system(command.c_str()) == 0;
}

TEST(ReportSignatureTest, OpensslAcceptsTheSignatureOfTheQueryAsSent) {
  crumblix_test::ScratchFolder folder;
  std::string query = "game_id=com.example.game&user_id=a%26b&timestamp=1700000000&score=120&gameVersion=1.0";
  std::string signature = SharedKey().SignSha256(query);
  // An RSA signature is as long as the key's modulus, so 256 bytes means a 2048-bit key.
  ASSERT_EQ(signature.size(), 256u);
  std::string key = identity::EncodePublicKey(SharedKey());
  EXPECT_TRUE(OpensslAccepts(folder.path(), key, query, signature));
  std::string changed = query;
  // One digit changes while the length and the signature stay the same, so only the content can
  // cause the rejection.
  changed.replace(changed.find("score=120"), 9, "score=121");
  EXPECT_FALSE(OpensslAccepts(folder.path(), key, changed, signature));
}

TEST(ReportSignatureTest, UrlFriendlySignatureEscapesPlusAndSlashButKeepsPadding) {
  for (const char* sample : {"a+b/c=", "++//==", "plain"}) {
    std::string friendly = EncExt::ToUrlFriendly(sample);
    EXPECT_EQ(friendly.find_first_of("+/"), std::string::npos) << sample;
    // Padding must survive as plain equals signs: "++//==" still has two of them after the
    // conversion.
    EXPECT_EQ(std::count(friendly.begin(), friendly.end(), '='),
              std::count(sample, sample + std::strlen(sample), '='));
    EXPECT_EQ(EncExt::FromUrlFriendly(friendly), sample);
  }
}

TEST(ReportQueryTest, BuildsTheParametersInTheirFixedOrder) {
  struct Case {
    const char* name;
    identity::ReportIdentifiers ids;
    ScoreReport report;
    std::string consent;
    std::string expected;
  };
  // The version follows the report's own fields, and only the consent text comes after it.
  const std::string tail = "&gameVersion=1.2.3";
  // Fields without a value leave no empty parameter behind. In the second case the zeroed
  // advertising id and the empty user id both vanish, so idfv comes directly after game_id.
  const Case cases[] = {
      {"custom entries after the record flag, no score or amount",
       {"", "u1", ""},
       {std::nullopt, std::nullopt, true, {{"type", "fb_login"}}},
       "",
       "game_id=com.g&user_id=u1&timestamp=100&is_new_record=True&type=fb_login" + tail},
      {"zeroed advertising id left out, every other field in order",
       {"00000000-0000-0000-0000-000000000000", "", "set-1"},
       {5, 7, false, {}},
       "&c_adv=true",
       "game_id=com.g&idfv=set-1&timestamp=100&score=5&amount=7&is_new_record=False" + tail + "&c_adv=true"},
      {"identifiers from outside are percent-encoded",
       {"ad&id", "u=1 2", "x/y"},
       {-3, std::nullopt, std::nullopt, {}},
       "",
       "game_id=com.g&gaid=ad%26id&user_id=u%3D1%202&idfv=x%2Fy&timestamp=100&score=-3" + tail},
  };
  for (const Case& c : cases) {
    ReportContext context{"com.g", "1.2.3", c.ids, 100, c.consent};
    EXPECT_EQ(identity::BuildReportQuery(context, c.report), c.expected) << c.name;
  }
}

TEST(ReportQueryTest, AdvertisingIdValidity) {
  // An id made up only of zeros and dashes counts as none, whatever its length. One other
  // character is enough to make it valid, as "0001" shows.
  for (auto [id, valid] :
       std::initializer_list<std::pair<const char*, bool>>{{"", false},
                                                           {"0000", false},
                                                           {"00000000-0000-0000-0000-000000000000", false},
                                                           {"-", false},
                                                           {"38400000-8cf0-11bd-b23e-10b96e40000d", true},
                                                           {"0001", true}}) {
    EXPECT_EQ(identity::IsValidAdvertisingId(id), valid) << id;
  }
}

class KeyPairMakerTest : public kit_test::KitTest {};

TEST_F(KeyPairMakerTest, ActionsGivenBeforeTheKeyRunWhenItArrivesInOrder) {
  identity::ScoreEncryption encryption;
  std::vector<std::string> signatures;
  auto signLater = [&](std::string text) {
    // The text is captured by value because the action may run long after signLater has returned;
    // the outer variables outlive it and are captured by reference.
    encryption.ExecuteOnKey([&, text] { signatures.push_back(encryption.GetSignature(text)); });
  };
  signLater("first");
  signLater("second");
  EXPECT_FALSE(encryption.isInitializedKey());
  EXPECT_TRUE(signatures.empty());
  // The limit of 600 frames turns a key that never arrives into a failed assertion instead of an
  // endless loop.
  for (int frame = 0; frame < 600 && !encryption.isInitializedKey(); ++frame) world_.Step();
  ASSERT_TRUE(encryption.isInitializedKey());
  ASSERT_EQ(signatures.size(), 2u);
  EXPECT_FALSE(signatures[0].empty());
  EXPECT_NE(signatures[0], signatures[1]);
  EXPECT_EQ(encryption.EncodedPublic().size(), 392u);
  EXPECT_EQ(encryption.EncodedPublicUrlFriendly(), EncExt::ToUrlFriendly(encryption.EncodedPublic()));
  signLater("third");
  // With the key present the action runs inside the call, so no frame has to be stepped first.
  EXPECT_EQ(signatures.size(), 3u);
}

}  // namespace
