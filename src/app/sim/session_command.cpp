/*
 * Runs a scripted game session as a chain of child processes, one for each life of the game. The
 * parent first checks the options and parses the whole script, then forks a child that plays from
 * a given operation and reports over a pipe how it ended. A restart or kill leads to another
 * child, which takes over the clock, the events and the next operation; the other ends give the
 * exit code. Prepare fills process-wide state that children inherit through fork, so it has to
 * finish before Play starts.
 */
#include "app/sim/session_command.h"

#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <sstream>

#include "app/exit_codes.h"
#include "app/identity/launch_link.h"
#include "app/sim/play_settings.h"
#include "app/sim/script_lines.h"
#include "app/sim/session_consent.h"
#include "app/sim/session_life.h"
#include "app/sim/temporary_data_folder.h"
#include "app/use_services_script.h"
#include "engine/files.h"
#include "engine/outside_json.h"
#include "game/configure.h"
#include "kit/date_time_text.h"

namespace app {

namespace {

int RefuseSession(const std::string& problem, int code = kExitBadArguments) {
  std::fprintf(stderr, "crumblix-sim session: %s\n", problem.c_str());
  return code;
}

// What a run of the game tells the session when it ends, written to a pipe as one JSON text.
nlohmann::json EndToJson(const SessionLifeEnd& end) {
  // Runs in the child, where the game did its saving. The enum travels as a plain number, which
  // works because both ends of the pipe are the same program after a fork.
  return {{"how", static_cast<int>(end.how)},
          {"next", end.next},
          {"clock", end.clock.ticks},
          {"events", end.events},
          {"lostSaves", engine::files::FailedWrites()}};
}

// Reads until end of file, which a pipe reports only when no process holds its write end open any
// more. False means a read error, and text may then hold a part of the message.
bool ReadAll(int fd, std::string& text) {
  char buffer[65536];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0) return false;
    text.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

// One write may take only part of the text, so done marks where the next one begins: if 65536 of
// 100000 bytes are taken, the next call offers the remaining 34464.
bool WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// Each run of the game is a process of its own, as after a real restart: nothing of the last
// run survives but what it stored. The child runs the game; the parent only reads how it ended.
std::optional<SessionLifeEnd> RunInChild(const SessionLifeStart& start,
                                         const std::vector<SessionOperation>& script, size_t from) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  // Output still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(channel[0]);
    SessionLifeEnd end = RunSessionLife(start, script, from);
    std::fflush(nullptr);
    bool told = WriteAll(channel[1], EndToJson(end).dump());
    ::close(channel[1]);
    // A kill ends the process as a crash would: no exit handlers, no destructors.
    ::_exit(told ? 0 : 1);
  }
  ::close(channel[1]);
  std::string text;
  // The read comes before waitpid: a child whose report is larger than the pipe's buffer blocks in
  // write until someone reads, so waiting first would stall both processes. The parent's own write
  // end has to be closed by now, or the read would never reach its end.
  bool read = ReadAll(channel[0], text);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal fails WIFEXITED, and one that could not write its whole report exits
  // with 1. Either way the text is not used.
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  // The limit is 1 GiB because the report carries the trace, which grows from life to life across
  // restarts.
  std::optional<nlohmann::json> told = engine::ParseOutsideJson(text, nullptr, {.maxBytes = 1u << 30});
  if (!told) return std::nullopt;
  SessionLifeEnd end;
  end.how = static_cast<SessionLifeEnd::How>((*told)["how"].get<int>());
  end.next = (*told)["next"].get<size_t>();
  end.clock.ticks = (*told)["clock"].get<int64_t>();
  end.events = (*told)["events"];
  end.lostSaves = (*told)["lostSaves"].get<int>();
  return end;
}

}  // namespace

void SessionCommand::Configure(CLI::App& command) {
  command.add_option("--seed", seed_, "Seed of the game's random generator")->capture_default_str();
  command.add_option("--now", now_, "UTC wall-clock time the game starts at (\"2026-01-01 12:00:00\")")
      ->capture_default_str();
  command.add_option("--script", script_, "JSON Lines script of operations; - reads standard input")
      ->capture_default_str();
  command.add_option(
      "--set", settings_,
      "Override a configuration field (dropTime=0.05) or a remote value (remote.hint_delay=3)");
  command.add_option("--services", services_,
                     "JSON script of the simulated services, one section per service");
  command
      .add_option("--consent", consent_,
                  "How the player answers the consent dialog of the start: accept-all, deny-all, or ask "
                  "(it waits for the script's taps)")
      ->capture_default_str();
  command.add_option(
      "--launch-link", launchLink_,
      "The link the game was launched with (its \"installationLink\"), as a phone would pass it");
  command.add_flag("--trace", trace_, "Add the events: taps, swaps, destructions, scores and state changes");
  // The option belongs to the parent command, which must have declared it before this runs, as
  // CLI11 throws for an unknown name. Run later looks at its count to learn whether a folder was
  // given.
  dataDir_ = command.get_parent()->get_option("--data-dir");
}

// Returns the exit code to stop with, or nothing when the session may start. The configuration is
// reset first so that the settings apply on top of its defaults.
std::optional<int> SessionCommand::Prepare() {
  game::Configure::instance().Reset();
  if (auto problem = ApplySettings(settings_, game::Configure::instance())) return RefuseSession(*problem);
  if (services_) {
    if (auto problem = UseServicesScript(*services_)) return RefuseSession(*problem);
  }
  if (auto answer = SessionConsentAnswerFromName(consent_)) {
    SetSessionConsentAnswer(*answer);
  } else {
    return RefuseSession("--consent must be accept-all, deny-all or ask, not \"" + consent_ + "\"");
  }
  SetLaunchLink(launchLink_);
  // Play dereferences the result of parsing the same text without a check and relies on this
  // refusal.
  if (!NimboKit::ParseDateTime(now_))
    return RefuseSession("--now must read like \"2026-01-01 12:00:00\", not \"" + now_ + "\"");
  std::optional<std::string> text = ReadScriptText(script_);
  if (!text) return RefuseSession(ScriptName(script_) + ": cannot be read");
  std::istringstream input(*text);
  std::string problem;
  // The script is parsed to its end before any child starts, so a bad last line is refused before
  // the first operation is played.
  auto script = ParseSessionScript(input, &problem);
  if (!script) return RefuseSession(ScriptName(script_) + ": " + problem);
  operations_ = std::move(*script);
  return std::nullopt;
}

int SessionCommand::Run(const SimHost& /*host*/) {
  try {
    if (auto refused = Prepare()) return *refused;
    // Declared outside the branch so that it outlives Play. All lives of a session share one data
    // folder, which is how a restarted game finds what the previous life stored.
    TemporaryDataFolder temporary;
    if (dataDir_ == nullptr || dataDir_->count() == 0) {
      if (auto problem = temporary.Create()) return RefuseSession(*problem, kExitFailure);
    }
    return Play();
  } catch (const std::exception& error) {
    return RefuseSession(error.what(), kExitFailure);
  }
}

// Loops over the lives until one ends for good. If a restart stands at index 2 of the script, the
// child reports next as 3, and life 2 begins with operation 3, the earlier events and the clock
// moved past the pause.
int SessionCommand::Play() {
  SessionLifeStart start{.seed = seed_, .trace = trace_, .life = 1, .clock = *NimboKit::ParseDateTime(now_)};
  size_t from = 0;
  int lostSaves = 0;
  while (true) {
    std::optional<SessionLifeEnd> end = RunInChild(start, operations_, from);
    if (!end) return RefuseSession("a run of the game ended abnormally", kExitFailure);
    // Summed over the lives, so a save lost before a restart still turns a later normal end into
    // kExitSaveLost. A hung run returns before that check and keeps its own code.
    lostSaves += end->lostSaves;
    if (end->how == SessionLifeEnd::How::Hung) return kExitHung;
    if (end->how == SessionLifeEnd::How::Done || end->how == SessionLifeEnd::How::Quit) {
      if (lostSaves > 0) return RefuseSession("the player's data could not be saved", kExitSaveLost);
      return kExitOk;
    }
    from = end->next;
    start.life += 1;
    start.clock = end->clock;
    start.events = end->events;
  }
}

}  // namespace app
