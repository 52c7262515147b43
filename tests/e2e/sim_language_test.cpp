// The game's language through the real binaries: chosen in the map's settings, changing every
// text on screen at once and kept across a restart; the --language option and its refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

std::vector<json> RunSessionStates(const ScratchFolder& scratch, const std::vector<std::string>& script,
                                   const std::vector<std::string>& before = {}) {
  std::string file = scratch / "session.jsonl";
  std::ofstream out(file);
  for (const auto& line : script) out << line << '\n';
  out.close();
  std::vector<std::string> all = before;
  for (const std::string& part : {std::string("session"), std::string("--script"), file,
                                  std::string("--data-dir"), std::string(scratch / "data")})
    all.push_back(part);
  ProgramResult run = RunProgram(kSim, all);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return StateLines(run.out);
}

bool Shows(const json& state, const std::string& text) {
  for (const auto& shown : state["language"]["texts"])
    if (shown == text) return true;
  return false;
}

TEST(SimLanguage, ChosenInTheSettingsItChangesEveryTextAtOnceAndSurvivesARestart) {
  ScratchFolder scratch("sim-language-switch");
  // The device speaks German: the first start takes it.
  std::vector<json> states = RunSessionStates(
      scratch,
      {R"({"op":"tap","object":"MapSettingsButton"})", R"({"op":"dump"})",
       R"({"op":"tap","object":"LanguageChangerDropdown"})", R"({"op":"tap","object":"Option 8"})",
       R"({"op":"dump"})", R"({"op":"restart"})", R"({"op":"dump"})"},
      {"--language", "german"});
  ASSERT_EQ(states.size(), 4u);
  const json& german = states[0];
  EXPECT_EQ(german["language"]["selected"], "German");
  EXPECT_TRUE(Shows(german, "Täglich"));
  EXPECT_TRUE(Shows(german, "Optionen"));
  EXPECT_TRUE(Shows(german, "Deutsch"));

  const json& japanese = states[1];
  EXPECT_EQ(japanese["language"]["selected"], "Japanese");
  EXPECT_EQ(japanese["popups"], json::array({"MapSettingsPopup(Clone)"}));
  for (const char* word : {"デイリー", "設定", "効果音", "音楽", "言語", "日本語", "閉じる"})
    EXPECT_TRUE(Shows(japanese, word)) << word;
  // Nothing on screen is left in the language before, the language names of the list aside.
  std::vector<std::string> germanWords;
  for (const auto& text : german["language"]["texts"]) germanWords.push_back(text);
  for (const auto& text : japanese["language"]["texts"]) {
    if (text == "Deutsch") continue;
    for (const std::string& before : germanWords) {
      if (before == "Deutsch" || before == "English" || before == "▾") continue;
      EXPECT_NE(text, before) << "still shown: " << before;
    }
  }
  // The restart keeps the player's choice over the device's language.
  EXPECT_EQ(states[2]["life"], 2);
  EXPECT_EQ(states[2]["language"]["selected"], "Japanese");
  EXPECT_TRUE(Shows(states[2], "デイリー"));
}

TEST(SimLanguage, ADeviceLanguageTheGameDoesNotOfferStartsInEnglish) {
  ScratchFolder scratch("sim-language-device");
  std::vector<json> states = RunSessionStates(scratch, {R"({"op":"dump"})"}, {"--language", "Belarusian"});
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states[0]["language"]["selected"], "English");
  EXPECT_TRUE(Shows(states[0], "Daily"));
}

TEST(SimLanguage, AnUnknownLanguageIsRefusedByBothBinaries) {
  for (const std::string& binary : {kSim, kGame}) {
    std::vector<std::string> arguments = {"--language", "Klingon"};
    if (binary == kSim) arguments.push_back("check-levels");
    ProgramResult run = RunProgram(binary, arguments);
    EXPECT_EQ(run.exitCode, 2) << binary;
    EXPECT_NE(run.err.find("\"Klingon\" is no language"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace e2e
