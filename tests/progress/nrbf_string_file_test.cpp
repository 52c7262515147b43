/*
 * Checks the binary wrapper around one saved text from both sides: encoding must give the expected
 * bytes, and decoding must return the text or name the reason for refusing. Expected files are put
 * together by hand as prefix, length, text and end record, so an error made alike in encoder and
 * decoder would still show. A failed decode is reported through a false result and an error
 * string.
 */
#include "progress/nrbf_string_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace progress {
namespace {

// Appends byte by byte, so zero bytes stay in the string; a plain C string literal would end at
// the first 0x00.
std::string Bytes(std::initializer_list<uint8_t> values) {
  std::string out;
  for (uint8_t value : values) out.push_back(static_cast<char>(value));
  return out;
}

// The fixed 22 bytes before the length prefix, written out from the record layout:
// header record (type 0; root id 1, header id -1, version 1.0 as little-endian int32),
// then the string record's type 6 and object id 1.
const std::string kPrefix = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00});
// The closing record is this single byte. It is not counted in the length prefix.
const std::string kMessageEnd = Bytes({0x0B});

TEST(NrbfStringFile, TheSampleProgressEncodesToTheExpectedBytes) {
  const std::string json =
      R"({"player_coin":120,"opened_level":3,"single_breaker":0,"row_breaker":0,"column_breaker":0,)"
      R"("rainbow_breaker":0,"oven_breaker":0,"begin_five_moves":0,"begin_rainbow":0,"begin_bomb_breaker":0,)"
      R"("level_statistics":[{"level_number":1,"level_score":4200,"level_star":3},)"
      R"({"level_number":2,"level_score":1800,"level_star":1}]})";
  // 316 bytes of text = 2 * 128 + 60: low group 60 with the continuation bit (0xBC), then 2.
  ASSERT_EQ(json.size(), 316u);
  const std::string expected = kPrefix + Bytes({0xBC, 0x02}) + json + kMessageEnd;

  std::string encoded = NrbfStringFile::Encode(json);
  EXPECT_EQ(encoded, expected);
  EXPECT_EQ(encoded.size(), 22u + 2u + 316u + 1u);
  // Decodes the handmade bytes rather than the encoder's output, so this check stands even if
  // Encode is wrong.
  NrbfStringFile::Decoded decoded = NrbfStringFile::Decode(expected);
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_EQ(*decoded.text, json);
}

TEST(NrbfStringFile, LengthPrefixUsesSevenBitGroupsAtEveryBoundary) {
  struct Case {
    uint32_t length;
    std::string prefix;
  };
  // The lengths sit on both sides of each point where the prefix gains a byte: 2^7, 2^14 and 2^21.
  // For example, 128 has low seven bits of zero, written as 0x80 with the continuation bit, and
  // the remaining 1 follows as 0x01.
  const std::vector<Case> cases = {
      {0, Bytes({0x00})},
      {1, Bytes({0x01})},
      {127, Bytes({0x7F})},
      {128, Bytes({0x80, 0x01})},
      {129, Bytes({0x81, 0x01})},
      {16383, Bytes({0xFF, 0x7F})},
      {16384, Bytes({0x80, 0x80, 0x01})},
      {2097151, Bytes({0xFF, 0xFF, 0x7F})},
      {2097152, Bytes({0x80, 0x80, 0x80, 0x01})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text(c.length, 'x');
    std::string encoded = NrbfStringFile::Encode(text);
    EXPECT_EQ(encoded, kPrefix + c.prefix + text + kMessageEnd);
    NrbfStringFile::Decoded decoded = NrbfStringFile::Decode(encoded);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded.text, text);
  }
}

TEST(NrbfStringFile, TextRoundTripsUnchanged) {
  // The explicit size of 10 keeps the characters after the embedded zero: three letters, the zero
  // and six letters. The 300 quotation marks must come back as they are, without escaping, and
  // need a two-byte length.
  const std::vector<std::string> texts = {
      "",
      "{}",
      "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\xAA",  // two-, three- and four-byte sequences
      std::string("nul\0inside", 10),
      std::string(300, '"'),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    NrbfStringFile::Decoded decoded = NrbfStringFile::Decode(NrbfStringFile::Encode(text));
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded.text, text);
  }
}

TEST(NrbfStringFile, DecodingRefusesAnythingButTheExactLayout) {
  // The valid file has 27 bytes: the prefix at 0 to 21, the length at 22, the text at 23 to 25 and
  // the end record at 26. The offsets in the cases below rest on this.
  const std::string good = NrbfStringFile::Encode("abc");
  // Works on a copy, so each case differs from the valid file in one byte and the damage does not
  // add up.
  auto withByte = [&](size_t offset, uint8_t value) {
    std::string bytes = good;
    bytes[offset] = static_cast<char>(value);
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;  // a fragment of the expected reason
  };
  // Cuts and single wrong bytes come first, then malformed lengths, then bad UTF-8. Setting byte
  // 22 to 0x7F claims 127 bytes of text where four bytes remain. The pair 0x83, 0x00 also means 3,
  // but 0x03 alone would do. In the cut sequence the declared length ends after 0x82, so the end
  // record behind it cannot serve as the third byte.
  const std::vector<Case> cases = {
      {"empty", "", "empty"},
      {"header cut short", good.substr(0, 9), "truncated"},
      {"string record missing", good.substr(0, 17), "truncated: the string record is missing"},
      {"object id cut short", good.substr(0, 20), "truncated"},
      {"length missing", good.substr(0, 22), "truncated: the string length"},
      {"text cut short", good.substr(0, 24), "goes beyond the end"},
      {"message end missing", good.substr(0, good.size() - 1), "message end record is missing"},
      {"wrong first record", withByte(0, 0x06), "wrong record type at offset 0"},
      {"wrong root id", withByte(1, 0x02), "root id"},
      {"wrong header id", withByte(5, 0x00), "header id"},
      {"wrong major version", withByte(9, 0x02), "major version"},
      {"wrong minor version", withByte(13, 0x01), "minor version"},
      {"wrong string record", withByte(17, 0x07), "wrong record type at offset 17"},
      {"wrong object id", withByte(18, 0x02), "string object id"},
      {"wrong end record", withByte(good.size() - 1, 0x0C), "message end"},
      {"length beyond the end", withByte(22, 0x7F), "goes beyond the end"},
      {"trailing bytes", good + Bytes({0x0B, 0x00}), "2 trailing bytes"},
      {"length not shortest", kPrefix + Bytes({0x83, 0x00}) + "abc" + kMessageEnd, "shortest form"},
      {"length of six bytes", kPrefix + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x00}), "longer than 5 bytes"},
      {"length above int32", kPrefix + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), "largest 32-bit length"},
      {"lone continuation byte", kPrefix + Bytes({0x02, 'a', 0x80}) + kMessageEnd,
       "not valid UTF-8 (at offset 24)"},
      {"overlong two-byte form", kPrefix + Bytes({0x02, 0xC0, 0x80}) + kMessageEnd, "UTF-8"},
      {"overlong three-byte form", kPrefix + Bytes({0x03, 0xE0, 0x80, 0x80}) + kMessageEnd, "UTF-8"},
      {"surrogate", kPrefix + Bytes({0x03, 0xED, 0xA0, 0x80}) + kMessageEnd, "UTF-8"},
      {"beyond U+10FFFF", kPrefix + Bytes({0x04, 0xF4, 0x90, 0x80, 0x80}) + kMessageEnd, "UTF-8"},
      {"invalid lead byte", kPrefix + Bytes({0x01, 0xFF}) + kMessageEnd, "UTF-8"},
      {"sequence cut by the end", kPrefix + Bytes({0x02, 0xE2, 0x82}) + kMessageEnd, "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NrbfStringFile::Decoded decoded = NrbfStringFile::Decode(c.bytes);
    EXPECT_FALSE(decoded);
    // The reason is checked as well as the refusal; otherwise a case could pass because some other
    // check turned it down.
    EXPECT_NE(decoded.error.find(c.error), std::string::npos) << decoded.error;
  }
}

}  // namespace
}  // namespace progress
