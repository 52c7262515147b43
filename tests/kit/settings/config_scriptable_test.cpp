/*
 * Fills settings objects from the one JSON bundle under Configs and checks what a lookup gives
 * when the bundle is missing, doubled, damaged or partly wrong. A lookup through i() or
 * ConfigScriptable::Get makes the container search the resources root, load the bundle and fill
 * the registered classes from their sections. The container and the root are static state, so the
 * fixture unloads and redirects them around each test. A bundle has to be written before the
 * lookup that should find it, and a test that writes another one after a successful load unloads
 * first.
 */
#include "kit/settings/config_scriptable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/resources.h"
#include "kit/kit_test.h"
#include "kit/nimbo_logger_settings.h"
#include "kit/settings/config_scriptable_container.h"
#include "kit/settings/serializable_settings.h"

namespace {

// kFieldName is the key of this class's section in the bundle. The initialisers are the defaults
// that must survive a missing or bad value. Constructing an object also registers it, and the
// latest one living answers lookups.
class KitTestSettings : public SerializableSettings<KitTestSettings> {
 public:
  static constexpr const char* kFieldName = "kitTestSettings";
  bool flag = true;
  int count = 3;
  float ratio = 0.5f;
  std::string host = "localhost";
  std::vector<std::string> names{"a"};

  // A field keeps its value when its key is absent or holds the wrong kind of value. A key in the
  // section that matches none of these names, such as "cuont", is warned about.
  void Read(NimboKit::SettingsReader& reader) {
    reader.Read("flag", flag);
    reader.Read("count", count);
    reader.Read("ratio", ratio);
    reader.Read("host", host);
    reader.Read("names", names);
  }
};

// Known to nobody: not registered with the bundle loader.
class UnregisteredSettings : public NimboKit::SettingsBase {};

// Points the resources at a scratch folder of bundles for the test, with nothing loaded.
class ConfigScriptableTest : public kit_test::KitTest {
 protected:
  // Unloading comes with the change of root because a container that is already loaded would
  // answer without looking in the new folder.
  ConfigScriptableTest() {
    ConfigScriptableContainer::Unload();
    engine::Resources::SetRoot(resources_.path());
  }
  // This body runs before resources_ is destroyed, so the root has left the scratch folder by the
  // time that member goes away.
  ~ConfigScriptableTest() override {
    ConfigScriptableContainer::Unload();
    engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES);
  }
  // The Configs folder need not exist yet, since the write creates it. A failed ASSERT here leaves
  // only this helper, not the calling test.
  void WriteBundle(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::files::WriteFileAtomically(resources_ / "Configs" / name, text));
  }
  // Warnings are left out, so a test that expects one has to look in log_ itself.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& line : log_.lines()) {
      if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
  }

  crumblix_test::ScratchFolder resources_;
};

TEST_F(ConfigScriptableTest, ContainerSearchFailuresLogTheirMessagesAndGiveNone) {
  struct Case {
    std::string name;
    std::vector<std::string> files;  // under Configs/; "!" makes Configs itself a file
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      {"empty folder", {}, {"Found NO Configs !!!", "Not found Configs !!!"}},
      {"two bundles", {"ConfigScriptableContainer.json", "Other.json"}, {"Found more than 1 Configs !!!"}},
      {"unreadable folder", {"!"}, {"Not found Configs !!!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    crumblix_test::ScratchFolder root;
    engine::Resources::SetRoot(root.path());
    // The folder is made even for the case without files, so that case meets a real empty folder.
    // A missing folder has its own test below.
    std::filesystem::create_directories(root / "Configs");
    for (const std::string& file : c.files) {
      if (file == "!") {
        // The folder is still empty here, so a plain remove succeeds. A file in its place makes
        // the listing fail, which logs one message and not the two of an empty folder.
        std::filesystem::remove(root / "Configs");
        ASSERT_TRUE(engine::files::WriteFileAtomically(root / "Configs", "not a folder"));
      } else {
        ASSERT_TRUE(engine::files::WriteFileAtomically(root / "Configs" / file, "{}"));
      }
    }
    // Each case needs its own search and an empty log, or the result and messages of the case
    // before would be counted again.
    ConfigScriptableContainer::Unload();
    log_.Clear();

    EXPECT_EQ(ConfigScriptableContainer::instance(), nullptr);
    // The flag is true although nothing was found, so it cannot stand for a usable container. The
    // Get below searches again and throws, which doubles the log: 2 messages become 4 for the
    // empty folder, and 1 becomes 2 for the others.
    EXPECT_TRUE(ConfigScriptableContainer::IsLoaded);
    EXPECT_EQ(Errors(), c.errors);
    EXPECT_THROW(ConfigScriptable::Get<KitTestSettings>(), std::logic_error);
    EXPECT_EQ(Errors().size(), 2 * c.errors.size()) << "every lookup searches again";
  }
}

// Nothing has created Configs at the first lookup, yet the messages are those of an empty folder.
// A failed search is not remembered, so the bundle written next is found without an Unload in
// between.
TEST_F(ConfigScriptableTest, MissingFolderCountsAsEmptyAndALaterBundleIsFoundByTheNextSearch) {
  EXPECT_EQ(ConfigScriptableContainer::instance(), nullptr);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Found NO Configs !!!", "Not found Configs !!!"}));

  WriteBundle("ConfigScriptableContainer.json", R"({"kitTestSettings": {"count": 7}})");
  ConfigScriptableContainer* container = ConfigScriptableContainer::instance();
  ASSERT_NE(container, nullptr);
  // The resource name is the path below the root without its .json ending.
  EXPECT_EQ(container->resourceName(), "Configs/ConfigScriptableContainer");
  EXPECT_EQ(KitTestSettings::i().count, 7);
}

TEST_F(ConfigScriptableTest, BundleFillsEachRegisteredClassAndMissingFieldsKeepTheirDefaults) {
  // The section of an unlinked subsystem must pass without an error. "count" and "ratio" are
  // absent, so they stay at 3 and 0.5.
  WriteBundle("Bundle.json", R"({
    // authors may comment the bundle
    "kitTestSettings": {"flag": false, "host": "example.org", "names": ["x", "y"]},
    "nimboLoggerSettings": {"isLog": false, "IsLogSensitiveData": true},
    "adnetworksSettings": {"belongs": "to a subsystem this program does not link"}
  })");

  KitTestSettings& settings = KitTestSettings::i();
  EXPECT_FALSE(settings.flag);
  EXPECT_EQ(settings.host, "example.org");
  EXPECT_EQ(settings.names, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(settings.count, 3);
  EXPECT_EQ(settings.ratio, 0.5f);
  EXPECT_FALSE(NimboLoggerSettings::i().isLog);
  EXPECT_TRUE(NimboLoggerSettings::i().IsLogSensitiveData);
  EXPECT_TRUE(Errors().empty());

  EXPECT_EQ(&KitTestSettings::i(), &settings) << "the same object for the rest of the run";
  EXPECT_EQ(&ConfigScriptable::Get<KitTestSettings>(), &settings);
}

TEST_F(ConfigScriptableTest, BadValueIsLoggedWithItsFieldAndKeepsTheDefault) {
  struct Case {
    std::string section;
    std::string field;
  };
  // All of these are valid JSON, so only the check of each field can refuse them. 1 is no bool,
  // true is no number and 1.5 is no whole number. 99999999999 is beyond a 32-bit int, whose
  // largest value is 2147483647, and 1e300 is beyond the largest float, about 3.4e38.
  const std::vector<Case> cases = {
      {R"({"flag": "yes"})", "flag"},    {R"({"flag": 1})", "flag"},
      {R"({"count": 1.5})", "count"},    {R"({"count": 99999999999})", "count"},
      {R"({"count": true})", "count"},   {R"({"ratio": "half"})", "ratio"},
      {R"({"ratio": 1e300})", "ratio"},  {R"({"host": 5})", "host"},
      {R"({"names": [1, 2]})", "names"}, {R"({"names": "x"})", "names"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    ConfigScriptableContainer::Unload();
    // Each case overwrites the same file. A new name per case would leave two bundles in the
    // folder, and the search would then fail.
    WriteBundle("Bundle.json", R"({"kitTestSettings": )" + c.section + "}");
    log_.Clear();

    // Registered classes are filled, and so checked, when the bundle loads.
    ASSERT_NE(ConfigScriptableContainer::instance(), nullptr);
    // One error per bad field, even for "names": [1, 2], where both elements are wrong.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("kitTestSettings." + c.field), std::string::npos) << Errors()[0];

    const KitTestSettings& loaded = ConfigScriptable::Get<KitTestSettings>();
    // Built only after `loaded` has been fetched. Constructing it makes it the registered object,
    // so a Get after this line would return `defaults` itself and the comparisons would prove
    // nothing.
    const KitTestSettings defaults;
    EXPECT_EQ(loaded.flag, defaults.flag);
    EXPECT_EQ(loaded.count, defaults.count);
    EXPECT_EQ(loaded.ratio, defaults.ratio);
    EXPECT_EQ(loaded.host, defaults.host);
    EXPECT_EQ(loaded.names, defaults.names);
  }
}

// A misspelt key costs a warning, not an error, and the field it was meant for stays at its
// default of 3.
TEST_F(ConfigScriptableTest, UnknownKeysAreWarnedAbout) {
  WriteBundle("Bundle.json", R"({"kitTestSettings": {"cuont": 4}})");
  EXPECT_EQ(KitTestSettings::i().count, 3);
  EXPECT_TRUE(log_.Contains("kitTestSettings.cuont is not a known setting"));
}

TEST_F(ConfigScriptableTest, DamagedBundleLoadsWithDefaults) {
  // The damage sits at three levels: text that is cut off, a top level that is a list, and a
  // section that is a list. Each still gives a loaded container with default values and exactly
  // one error, where a failed search would make i() throw.
  const std::vector<std::string> bundles = {R"({"kitTestSettings": {"count": )", "[1, 2]",
                                            R"({"kitTestSettings": [1]})"};
  for (const std::string& text : bundles) {
    SCOPED_TRACE(text);
    ConfigScriptableContainer::Unload();
    WriteBundle("Bundle.json", text);
    log_.Clear();
    EXPECT_EQ(KitTestSettings::i().count, 3);
    EXPECT_EQ(Errors().size(), 1u);
  }
}

TEST_F(ConfigScriptableTest, LookupOfATypeTheBundleDoesNotHoldRaisesAnError) {
  WriteBundle("Bundle.json", "{}");
  // Proves that the bundle did load, so the exception below comes from the type and not from a
  // missing container.
  ASSERT_NE(ConfigScriptableContainer::instance(), nullptr);
  EXPECT_THROW(ConfigScriptable::Get<UnregisteredSettings>(), std::logic_error);
}

TEST_F(ConfigScriptableTest, LaterConstructedSettingsObjectIsTheRegisteredOne) {
  WriteBundle("Bundle.json", R"({"kitTestSettings": {"count": 9}})");
  KitTestSettings& fromBundle = ConfigScriptable::Get<KitTestSettings>();
  {
    KitTestSettings first;
    KitTestSettings second;
    // Three objects are alive here, from the bundle, `first` and `second`, and the one constructed
    // last answers.
    EXPECT_EQ(&ConfigScriptable::Get<KitTestSettings>(), &second);
  }
  // Once the hand-made ones are gone the bundle's object answers again.
  EXPECT_EQ(&ConfigScriptable::Get<KitTestSettings>(), &fromBundle);
  EXPECT_EQ(fromBundle.count, 9);
}

TEST_F(ConfigScriptableTest, AddReplacesTheEntryOfItsType) {
  WriteBundle("Bundle.json", "{}");
  KitTestSettings replacement;
  // The bundle has no section for this class, so its own object would answer 3. Reading 11 at the
  // end shows that Add put `replacement` back in front of it.
  replacement.count = 11;
  ConfigScriptableContainer::instance();  // its own object registers after `replacement`
  ConfigScriptable::Add(&replacement);
  EXPECT_EQ(ConfigScriptable::Get<KitTestSettings>().count, 11);
}

TEST_F(ConfigScriptableTest, TheGamesOwnBundleLoads) {
  // The fixture has pointed the root at an empty scratch folder, so it must move to the game's
  // resources before the first lookup.
  engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES);
  ConfigScriptableContainer* container = ConfigScriptableContainer::instance();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->resourceName(), "Configs/ConfigScriptableContainer");
  EXPECT_TRUE(NimboLoggerSettings::i().isLog);
  EXPECT_FALSE(NimboLoggerSettings::i().IsLogSensitiveData);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
