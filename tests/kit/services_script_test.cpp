// The services script: sections by name, and clear refusals of files that cannot serve.
#include "kit/services_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files.h"
#include "support/scratch_folder.h"

namespace {

using NimboKit::ServicesScript;

// A section lookup hands back the parsed object. A name the file lacks, such as "ads", gives an
// empty object and not null, and so does a script built without a file, so callers can look up
// keys without checking first.
TEST(ServicesScript, GivesEachServiceItsSectionAndAnEmptyOneWhenAbsent) {
  crumblix_test::ScratchFolder folder;
  ASSERT_TRUE(engine::files::WriteFileAtomically(folder / "services.json",
                                                 R"({"remoteConfig": {"fetchFailures": 2}, "store": {}})"));
  std::string error;
  std::optional<ServicesScript> script = ServicesScript::Load(folder / "services.json", &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->Section("remoteConfig"), (nlohmann::json{{"fetchFailures", 2}}));
  EXPECT_EQ(script->Section("ads"), nlohmann::json::object());
  EXPECT_EQ(ServicesScript().Section("remoteConfig"), nlohmann::json::object());
}

TEST(ServicesScript, RefusesAFileThatCannotServeAndNamesIt) {
  crumblix_test::ScratchFolder folder;
  const std::string longText(10000, 'x');
  // Each name is both the trace label and the file name. The deep case puts 70 lists inside the
  // outer object, and the large case holds a value of kMaxBytes characters, so the text around it
  // takes the file over the limit.
  const struct {
    const char* name;
    std::optional<std::string> contents;  // none: no file
    const char* mentions;
  } cases[] = {
      {"no file", std::nullopt, "cannot be read"},
      {"not JSON", R"({"remoteConfig": )", "not valid JSON"},
      {"not an object", R"([{"remoteConfig": {}}])", "a list"},
      {"a section that is no object", R"({"remoteConfig": 3})",
       "\"remoteConfig\" needs an object, got a number 3"},
      {"a long value", R"({"remoteConfig": ")" + longText + R"("})", "a text of 10000 characters"},
      {"too deep", R"({"remoteConfig": )" + std::string(70, '[') + std::string(70, ']') + "}",
       "nested deeper"},
      {"too large",
       R"({"remoteConfig": {"values": {"a": ")" + std::string(ServicesScript::kMaxBytes, 'x') + R"("}}})",
       "larger than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::path file = folder / (std::string(c.name) + ".json");
    if (c.contents) {
      ASSERT_TRUE(engine::files::WriteFileAtomically(file, *c.contents));
    }
    std::string error;
    EXPECT_FALSE(ServicesScript::Load(file, &error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    // The 10000 character value would break this bound if the message quoted it, so the message
    // has to describe a value by kind and length.
    EXPECT_LT(error.size(), file.string().size() + 300) << "a bad value is never quoted whole";
  }
}

TEST(ServicesScript, AFileThatIsRefusedLeavesTheCurrentScript) {
  crumblix_test::ScratchFolder folder;
  ASSERT_TRUE(engine::files::WriteFileAtomically(folder / "good.json", R"({"store": {"a": 1}})"));
  ASSERT_TRUE(engine::files::WriteFileAtomically(folder / "bad.json", "nope"));
  // LoadCurrent answers the other way round from Load: an empty optional means success, and a
  // value means the file was refused.
  EXPECT_EQ(ServicesScript::LoadCurrent(folder / "good.json"), std::nullopt);
  EXPECT_TRUE(ServicesScript::LoadCurrent(folder / "bad.json").has_value());
  // Still the section from good.json, so a refused file must not clear or half replace the script
  // in use.
  EXPECT_EQ(ServicesScript::Current().Section("store"), (nlohmann::json{{"a", 1}}));
  // The current script is static and would carry "store" into later tests of the same process.
  ServicesScript::SetCurrent(ServicesScript());
}

}  // namespace
