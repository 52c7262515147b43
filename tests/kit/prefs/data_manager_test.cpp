/*
 * Checks the store that keeps each saved value in its own encrypted file, named by the key's
 * Base64, with integers, strings and flags gathered in two map files. Tests look at it from both
 * sides: they decrypt files independently to pin the exact text, and they load values back through
 * the manager. Dispose() between saving and loading forces the values to come from disk. The
 * device identifier is the password, so the fixture fixes it before any file is written.
 */
#include "kit/prefs/data_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "kit/crypto/cryptography_helper.h"
#include "kit/device_info.h"
#include "kit/kit_test.h"

namespace {

using Pairs = std::vector<std::pair<std::string, int>>;

class DataManagerTest : public kit_test::KitTest {
 protected:
  DataManagerTest() {
    DeviceInfo::SetUniqueIdentifierOverride("device-A");
    // The manager outlives a test, so an instance left by an earlier one is dropped before this
    // test's data folder is used.
    DataManager::Dispose();
  }
  ~DataManagerTest() override {
    DataManager::Dispose();
    DeviceInfo::SetUniqueIdentifierOverride(std::nullopt);
  }
  // Asks for the instance at every use, because tests call Dispose() midway and a kept reference
  // would not survive that.
  DataManager& data() { return DataManager::instance(); }
  // What a file holds before encryption, decrypted independently of the data manager.
  std::string Plain(const std::string& fileName) {
    auto cipher = engine::files::ReadFile(data_ / "_Game_data" / fileName);
    // A file that is absent gives "<missing>", so a comparison fails with a readable text.
    return cipher ? CryptographyHelper::DecryptString(*cipher, "device-A") : "<missing>";
  }
};

TEST_F(DataManagerTest, FileIsNamedByTheKeysBase64AndHoldsTheEncryptedText) {
  data().Save("???", 5);  // Base64 "Pz8/": the "/" becomes "-"
  EXPECT_EQ(DataManager::FilePath("???"), data_ / "_Game_data" / "Pz8-");
  EXPECT_EQ(Plain("Pz8-"), R"({"value":5})");
  // The cipher has a fixed IV, so the file is exactly the kit cipher's text for this password.
  EXPECT_EQ(CryptographyHelper::EncryptString(R"({"value":5})", "device-A"),
            *engine::files::ReadFile(data_ / "_Game_data" / "Pz8-"));
}

// Each kind of value has its own form: a double is bare text, other single values sit under
// "value", and arrays and lists under "array". A map passed to SaveArray is its own object. A
// dictionary is two arrays, keys and values, joined by "-dict-".
TEST_F(DataManagerTest, EncodingsBeforeEncryption) {
  data().Save("text", std::string("hi"));
  data().Save("double", 2.5);
  data().SaveArray("array", std::vector<int>{1, 2});
  data().SaveList("list", std::vector<std::string>{"a"});
  data().SaveArray("object", std::map<std::string, int>{{"k", 1}});
  data().SaveDictionary("dict", Pairs{{"b", 2}, {"a", 1}});
  data().Save("date", engine::DateTime::FromUnixSeconds(0));
  data().Save("span", NimboKit::TimeSpan(std::chrono::seconds(90)));
  auto name = [](const std::string& key) { return CryptographyHelper::ToBase64(key); };
  EXPECT_EQ(Plain(name("text")), R"({"value":"hi"})");
  EXPECT_EQ(Plain(name("double")), "2.5");
  EXPECT_EQ(Plain(name("array")), R"({"array":[1,2]})");
  EXPECT_EQ(Plain(name("list")), R"({"array":["a"]})");
  EXPECT_EQ(Plain(name("object")), R"({"k":1})");
  EXPECT_EQ(Plain(name("dict")), R"({"array":["b","a"]}-dict-{"array":[2,1]})");
  EXPECT_EQ(Plain(name("date")), R"({"value":"1970-01-01 00:00:00"})");
  EXPECT_EQ(Plain(name("span")), R"({"value":"00:01:30"})");
}

TEST_F(DataManagerTest, ValuesRoundTripAndMissingFilesLoadEmpty) {
  data().Save("n", 42);
  data().Save("s", std::string("héllo"));
  data().Save("d", 0.1);
  data().SaveArray("a", std::vector<int>{3, 1, 2});
  // The last digits are ticks below a millisecond, so the test fails if the stored text rounds
  // them away.
  engine::DateTime moment{638'000'000'000'000'123};
  data().Save("when", moment);
  // Minus two days, two hours and 5 ms: sign, day part and fraction in one value.
  NimboKit::TimeSpan span = -(std::chrono::hours(50) + std::chrono::milliseconds(5));
  data().Save("span", span);

  DataManager::Dispose();  // everything below comes from the files
  EXPECT_EQ(data().Load<int>("n"), 42);
  EXPECT_EQ(data().Load<std::string>("s"), "héllo");
  EXPECT_EQ(data().LoadDouble("d"), 0.1);
  EXPECT_EQ(data().LoadArray<int>("a"), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(data().LoadDateTime("when"), moment);
  EXPECT_EQ(data().LoadTimeSpan("span"), span);

  // A missing file is no error: each loader answers with its type's zero or empty value.
  EXPECT_EQ(data().ReadTextFile("none"), "");
  EXPECT_EQ(data().Load<int>("none"), 0);
  EXPECT_EQ(data().LoadDouble("none"), 0);
  EXPECT_TRUE(data().LoadList<int>("none").empty());
  EXPECT_TRUE((data().LoadDictionary<std::string, int>("none").empty()));
  EXPECT_EQ(data().LoadDateTime("none"), engine::DateTime{0});
  EXPECT_FALSE(data().HasKey("none"));
  EXPECT_TRUE(data().HasKey("n"));
}

TEST_F(DataManagerTest, DictionaryKeepsItsOrderAndMismatchedListsLoadEmpty) {
  Pairs pairs{{"zeta", 1}, {"alpha", 2}, {"mid", 3}};
  data().SaveDictionary("dict", pairs);
  EXPECT_EQ((data().LoadDictionary<std::string, int>("dict")), pairs);

  // Three keys against two values cannot be paired, so nothing is loaded rather than the two pairs
  // that would fit.
  data().WriteFile(R"({"array":["a","b","c"]}-dict-{"array":[1,2]})", "short");
  EXPECT_TRUE((data().LoadDictionary<std::string, int>("short").empty()));
  EXPECT_FALSE(log_.Contains("DataManager")) << "mismatched lengths are not an error of form";

  // Without the "-dict-" mark the text cannot be split at all, which does count as an error of
  // form and is logged.
  data().WriteFile(R"({"array":["a"]}{"array":[1]})", "nosplit");
  EXPECT_TRUE((data().LoadDictionary<std::string, int>("nosplit").empty()));
  EXPECT_TRUE(log_.Contains("DataManager: the dictionary in 'nosplit'"));
}

TEST_F(DataManagerTest, IntsStringsAndBoolsLiveInTheirMapFiles) {
  data().SetInt("b", 2);
  data().SetInt("a", 1);
  // Setting an existing key changes it in place: "b" keeps its first position and now holds 3.
  data().SetInt("b", 3);
  data().SetString("name", "Ada");
  // A flag has no file of its own; it goes into the integer map as 1 under "bool_" and its name.
  data().SetBool("music", true);
  // The file is read before Dispose(), so each setter must already have written it.
  EXPECT_EQ(Plain(CryptographyHelper::ToBase64("_dictInt")),
            R"({"array":["b","a","bool_music"]}-dict-{"array":[3,1,1]})");
  EXPECT_EQ(Plain(CryptographyHelper::ToBase64("_dictStr")), R"({"array":["name"]}-dict-{"array":["Ada"]})");

  DataManager::Dispose();
  EXPECT_EQ(data().GetInt("b"), 3);
  EXPECT_EQ(data().GetInt("none", -1), -1);
  EXPECT_EQ(data().GetString("name"), "Ada");
  EXPECT_TRUE(data().GetBool("music"));
  // Written as a plain integer under the name a flag would use. Only 1 reads as true, and since a
  // value is present the default of true is not used.
  data().SetInt("bool_two", 2);
  EXPECT_FALSE(data().GetBool("two", true));
  EXPECT_TRUE(data().GetBool("absent", true));
}

TEST_F(DataManagerTest, FileThatDoesNotDecryptRaisesAnError) {
  data().Save("secret", 1);
  data().SetInt("n", 1);
  // Without this the integer map could be answered from memory and the changed password would go
  // unnoticed.
  DataManager::Dispose();
  DeviceInfo::SetUniqueIdentifierOverride("device-B");
  EXPECT_THROW(data().ReadTextFile("secret"), DataManager::ReadError);
  EXPECT_THROW(data().Load<int>("secret"), DataManager::ReadError);
  EXPECT_THROW(data().GetInt("n"), DataManager::ReadError);
  // The file is still in place, but HasKey answers false for one it cannot decrypt instead of
  // throwing as the loaders do.
  EXPECT_FALSE(data().HasKey("secret"));

  // Written past the manager, so the content was never encrypted.
  ASSERT_TRUE(engine::files::WriteFileAtomically(DataManager::FilePath("garbage"), "not base64 at all!"));
  EXPECT_THROW(data().ReadTextFile("garbage"), DataManager::ReadError);
}

TEST_F(DataManagerTest, TextsOfAnotherFormLoadAsZeroWithALogLine) {
  // WriteFile takes the text first and the key second: "abc" is the content of "d".
  data().WriteFile("abc", "d");
  EXPECT_EQ(data().LoadDouble("d"), 0);
  EXPECT_TRUE(log_.Contains("Can't parse to double: abc"));

  data().Save("when", std::string("not a date"));
  EXPECT_EQ(data().LoadDateTime("when"), engine::DateTime{0});
  // JSON cut off in the middle loads as zero, just like sound JSON of the wrong type further down.
  data().WriteFile("{\"value\":", "cut");
  EXPECT_EQ(data().Load<int>("cut"), 0);
  data().Save("text", std::string("x"));
  EXPECT_EQ(data().Load<int>("text"), 0);
  EXPECT_TRUE(log_.Contains("DataManager: the file of 'text' is not of the expected form"));

  // Clears the earlier complaints so that front() is the first line LoadTimeSpan writes.
  log_.Clear();
  data().Save("span", std::string("soon"));
  EXPECT_EQ(data().LoadTimeSpan("span"), NimboKit::TimeSpan(0));
  EXPECT_EQ(Lines().front(), "span") << "LoadTimeSpan logs the file name first";
}

}  // namespace
