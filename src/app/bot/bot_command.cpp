/*
 * Plays a batch of games on each chosen level and prints the results as a table or JSON, with a
 * report folder on request. Run turns an exception from Play into a failure exit code. Play lets
 * Check settle the levels, policy and settings, then creates a temporary data folder, and only
 * then passes each level to PlayLevel. A level that cannot be loaded or played becomes a summary
 * with a problem, and the next level still gets its turn.
 */
#include "app/bot/bot_command.h"

#include <CLI/CLI.hpp>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/bot/bot_level_facts.h"
#include "app/bot/bot_progress.h"
#include "app/bot/bot_report.h"
#include "app/bot/bot_workers.h"
#include "app/exit_codes.h"
#include "app/play/play_level_scene.h"
#include "app/remote_readers.h"
#include "app/sim/play_settings.h"
#include "app/sim/sim_level.h"
#include "app/sim/temporary_data_folder.h"
#include "engine/debug.h"
#include "game/configure.h"
#include "game/level_loader.h"

namespace app {

namespace {

// Animations change when things happen, not what happens; the bot plays without them and
// without idle hints unless --set says otherwise. The flights of collected pieces keep their
// time: the praise popup shows only when none is up, and its pick draws from the shared
// generator, so with flights at 0 later boards differ (the same distributions, other games than
// the ones the level tuning measured).
constexpr const char* kBotDefaults[] = {
    "swapTime=0",      "destroyTime=0",      "dropTime=0",        "changingTime=0",   "scoreCountTime=0",
    "cakePunchTime=0", "starFlightTime=0",   "stripeSweepTime=0", "stripeFadeTime=0", "popupFadeInTime=0",
    "popupGrowTime=0", "popupFadeOutTime=0", "showHint=false"};

// Messages go to stderr, so stdout carries nothing but results. Returning the code lets callers
// refuse in a single return statement.
int Refuse(const std::string& problem, int code = kExitBadArguments) {
  std::fprintf(stderr, "crumblix-sim bot: %s\n", problem.c_str());
  return code;
}

// "A-B" with 1 <= A <= B.
std::optional<std::pair<int32_t, int32_t>> ParseRange(const std::string& text) {
  size_t dash = text.find('-');
  if (dash == std::string::npos) return std::nullopt;
  try {
    size_t used = 0;
    // stoi stops at the first character that is not part of the number, so the used count is
    // compared with the full length. "10-25" has its dash at 2, uses 2 characters and gives 10 and
    // 25, while "3-7x" uses 1 of 2 characters in the second half and is refused. An empty half, as
    // in "-5", or a number too large for int throws and ends as nullopt.
    int first = std::stoi(text.substr(0, dash), &used);
    if (used != dash) return std::nullopt;
    std::string rest = text.substr(dash + 1);
    int last = std::stoi(rest, &used);
    if (used != rest.size() || first < 1 || last < first) return std::nullopt;
    return std::make_pair(first, last);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<std::string> BotDefaultSettings() {
  return {std::begin(kBotDefaults), std::end(kBotDefaults)};
}

void BotCommand::Configure(CLI::App& command) {
  // The options write straight into this object's fields, so it has to outlive the parse.
  command.add_option("--level", level_, "Level to play")->check(CLI::PositiveNumber);
  command.add_option("--levels", levelRange_, "Levels A-B to play, each in turn (missing ones are listed)");
  command.add_option("--level-file", levelFile_, "Level file to play (as level 99 unless --level)")
      ->check(CLI::ExistingFile);
  command.add_option("--games", games_, "Games per level")->required()->check(CLI::PositiveNumber);
  command.add_option("--seed", seed_, "Seed of the run; each game's seed follows from it")
      ->capture_default_str();
  command.add_option("--threads", threads_, "Worker processes playing games side by side")
      ->capture_default_str()
      ->check(CLI::Range(1, 256));
  command.add_option("--policy", policyName_, "How the bot picks a swap: random or greedy")
      ->capture_default_str()
      ->check(CLI::IsMember({"random", "greedy"}));
  command.add_flag("--json", json_, "Print a JSON document instead of the table");
  command.add_option("--report", reportDir_, "Also write report.md and winrate.png into this folder");
  command.add_option("--set", settings_,
                     "Override a configuration field or remote value, after the bot's own defaults "
                     "(animation times 0, hints off)");
  command.add_flag("--step-every-frame", everyFrame_,
                   "Run every frame instead of skipping idle ones (same results, slower; for checking)");
}

int BotCommand::Run(const SimHost& /*host*/) {
  try {
    return Play();
  } catch (const std::exception& error) {
    return Refuse(error.what(), kExitFailure);
  }
}

std::optional<int> BotCommand::ChooseLevels() {
  // A level file is not counted, because --level may go with it to give its number: a file with
  // --level 12 plays as level 12, and alone it takes kUntutoredLevel. A file with a range is
  // refused, since one file cannot stand for several levels.
  int given = (level_ ? 1 : 0) + (levelRange_.empty() ? 0 : 1);
  if (given == 0 && !levelFile_) return Refuse("give --level N, --levels A-B or --level-file PATH");
  if (given > 1 || (levelFile_ && !levelRange_.empty())) return Refuse("give only one of --level, --levels");
  if (!levelRange_.empty()) {
    auto range = ParseRange(levelRange_);
    if (!range) return Refuse("--levels needs A-B with 1 <= A <= B, got \"" + levelRange_ + "\"");
    for (int32_t n = range->first; n <= range->second; ++n) levels_.push_back(n);
  } else {
    levels_.push_back(level_.value_or(SimLevel::kUntutoredLevel));
  }
  return std::nullopt;
}

// Returns an exit code when the run must stop and nullopt when it may go on. It has to run before
// PlayLevel, which relies on policy_ and the configuration set here.
std::optional<int> BotCommand::Check() {
  if (auto refused = ChooseLevels()) return refused;
  // The option parser has already limited the name to the known ones, so the fallback is not
  // expected to be used.
  policy_ = BotPolicyFromName(policyName_).value_or(BotPolicy::Random);
  game::Configure& configure = game::Configure::instance();
  // Reset comes first, or it would wipe the overrides. The user's settings follow the bot's
  // defaults in the list, so --set swapTime=0.2 is applied after swapTime=0.
  configure.Reset();
  std::vector<std::string> all = BotDefaultSettings();
  all.insert(all.end(), settings_.begin(), settings_.end());
  if (auto problem = ApplySettings(all, configure)) return Refuse(*problem);
  // No remote service: nothing here may start HTTP or routines that would cost the games.
  game::LevelLoader::instance().SetRemote(RemoteLevelSwitches());
  configure.hintDelayReader = OverriddenHintDelay();
  return std::nullopt;
}

BotLevelSummary BotCommand::PlayLevel(int32_t level, BotProgress& progress) {
  SimLevel chosen{.number = level,
                  .file = levelFile_ ? std::optional<std::filesystem::path>(*levelFile_) : std::nullopt};
  // Filled in ahead for the two early returns below; a level that plays through gets its summary
  // from Summarize instead.
  BotLevelSummary missing;
  missing.level = level;
  missing.file = chosen.FileName();
  progress.LevelStarted(level);
  if (auto problem = chosen.Load()) {
    missing.problem = *problem;
    return missing;
  }
  game::LevelLoader& loader = game::LevelLoader::instance();
  loader.OnSceneLoaded(kPlayScene);  // as the scene manager tells it in the window
  // The facts come from the loader, so they can be read only once Load has succeeded.
  BotLevelFacts facts = ReadLevelFacts(loader);
  BotBatch batch{.level = level,
                 .games = games_,
                 .seed = seed_,
                 .policy = policy_,
                 .skipIdleFrames = !everyFrame_,
                 .threads = threads_};
  std::vector<BotGameResult> results;
  // A steady clock is not moved by changes to the system time. The span covers the whole batch
  // across its workers, not the sum of the single games.
  auto start = std::chrono::steady_clock::now();
  // When the batch reports a problem, results already gathered are dropped and the summary carries
  // only the problem.
  if (auto problem = PlayBatch(batch, results, [&progress] { progress.GameDone(); })) {
    missing.problem = *problem;
    return missing;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Summarize(level, chosen.FileName(), facts, results, seconds);
}

int BotCommand::Play() {
  if (auto refused = Check()) return *refused;
  // The bot forgets saved data before every game, so it never touches a real data folder. The
  // game saves its progress at every start and win: a folder in memory keeps that cheap.
  std::error_code error;
  // Must happen before the folder is created. A TMPDIR set by the user is kept, and the error code
  // makes a missing /dev/shm count as false instead of throwing.
  if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", error))
    ::setenv("TMPDIR", "/dev/shm", 0);
  TemporaryDataFolder temporary;
  if (auto problem = temporary.Create()) return Refuse(*problem, kExitFailure);

  // The level count is widened before the multiplication: 3000 levels of 1000000 games make
  // 3000000000, which does not fit in 32 bits.
  BotProgress progress(stderr, static_cast<int32_t>(levels_.size()),
                       static_cast<int64_t>(levels_.size()) * games_);
  std::vector<BotLevelSummary> summaries;
  for (int32_t level : levels_) {
    summaries.push_back(PlayLevel(level, progress));
    // Counts a level with a problem as done too, so the progress still reaches the full number of
    // levels.
    progress.LevelDone();
  }
  progress.Finish();

  bool anyPlayed = false;
  for (const BotLevelSummary& summary : summaries) anyPlayed = anyPlayed || summary.played();
  if (json_) {
    nlohmann::ordered_json document = {{"policy", ToName(policy_)},
                                       {"seed", seed_},
                                       {"gamesPerLevel", games_},
                                       {"levels", nlohmann::ordered_json::array()}};
    for (const BotLevelSummary& summary : summaries) document["levels"].push_back(SummaryJson(summary));
    std::cout << document.dump(2) << '\n';
  } else {
    std::cout << SummaryTable(summaries);
  }
  // The results are out before the report is written, so they remain available when writing it
  // fails.
  std::cout.flush();
  if (reportDir_) {
    BotReportContext context{.policy = policy_, .seed = seed_, .games = games_, .threads = threads_};
    if (auto problem = WriteBotReport(*reportDir_, summaries, context)) return Refuse(*problem, kExitFailure);
  }
  // Tested last, so the printed summaries still show why each level failed. With --levels 1-3 and
  // only level 2 missing, the run ends with kExitOk.
  if (!anyPlayed) return Refuse("no level could be played", kExitFailure);
  return kExitOk;
}

}  // namespace app
