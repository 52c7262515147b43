#include "app/sim/session_life.h"

#include <fmt/format.h>

#include <memory>

#include "app/bot/bot_swaps.h"
#include "app/identity/launch_link.h"
#include "app/identity/score_reporting.h"
#include "app/identity/vpn_check.h"
#include "app/kept_objects.h"
#include "app/language_option.h"
#include "app/play/play_level_scene.h"
#include "app/scenes.h"
#include "app/sim/play_script_runner.h"
#include "app/sim/play_session.h"
#include "app/sim/session_consent.h"
#include "app/sim/session_native.h"
#include "app/sim/session_state.h"
#include "app/sim/session_tap.h"
#include "app/splash/splash_to_map.h"
#include "engine/application.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/network.h"
#include "engine/outside_work.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/board/board.h"
#include "game/tutorial/help.h"
#include "game/tutorial/help_templates.h"
#include "kit/scene_search.h"
#include "kit/service_trace.h"
#include "popups/waiting_for_player.h"

namespace app {

namespace {

using SessionKind = SessionOperation::Kind;
using nlohmann::ordered_json;

// The game is idle once it has waited for the player this long: no input waiting, no tween that
// ends by itself (fades, popups growing, pieces falling; endless pulses do not count), no outside
// work, no scene change, popup animation or timed sequence (the game's own test), the board (if
// any) at rest.
constexpr double kQuietSeconds = 0.5;
// Turns an autoplay may take before it gives up on the level.
constexpr int kAutoplayTurns = 500;
// An operation that leaves the game busy for longer than this hangs the run.
constexpr double kBusyGuardSeconds = 600;

class SessionLife {
 public:
  explicit SessionLife(const SessionLifeStart& start)
      : start_(start),
        world_(engine::WorldOptions{.stepHz = 60, .seed = start.seed, .settleOutsideWork = true}),
        clock_(std::make_shared<engine::SimulatedWallClock>(start.clock)),
        play_(world_, start.trace) {
    play_.SetEvents(start.events);
  }

  SessionLifeEnd Run(const std::vector<SessionOperation>& script, size_t from) {
    Boot();
    SessionLifeEnd end;
    if (!Settle()) return Finish(end, SessionLifeEnd::How::Hung, script.size());
    for (size_t k = from; k < script.size(); ++k) {
      const SessionOperation& op = script[k];
      if (op.kind == SessionKind::Restart || op.kind == SessionKind::Kill) {
        Record({{"event", op.kind == SessionKind::Restart ? "restart" : "kill"}, {"after", op.seconds}});
        if (op.kind == SessionKind::Restart) Quit();
        end.clock = clock_->UtcNow().AddSeconds(op.seconds);
        end.events = play_.events();
        end.how = op.kind == SessionKind::Restart ? SessionLifeEnd::How::Restart : SessionLifeEnd::How::Kill;
        end.next = k + 1;
        return end;
      }
      if (!RunOperation(op)) return Finish(end, SessionLifeEnd::How::Hung, k + 1);
      if (engine::Application::quitRequested()) return Finish(end, SessionLifeEnd::How::Quit, k + 1);
    }
    return Finish(end, SessionLifeEnd::How::Done, script.size());
  }

 private:
  // What the game binary does at its start, with the simulated clock and screen.
  void Boot() {
    engine::WallClock::SetCurrent(clock_);
    engine::Screen::SetSize(kHeadlessScreenWidth, kHeadlessScreenHeight);
    engine::Application::ResetQuitRequest();
    engine::PlayerPrefs::LoadFrom(engine::DataFolder::Path());
    StartLocalization(LanguageUse::DeviceOnly);
    RegisterScenes();
    CreateKeptObjects();
    CreateRemoteConfigObjects();
    CreateScoreReporting(LaunchLink());
    CreateVpnCheck();
    NimboKit::SetServiceTraceSink([this](nlohmann::ordered_json entry) { Record(std::move(entry)); });
    StartGameAfterSplash();
    engine::SceneManager::LoadSceneImmediately(kSplashScene);
  }

  bool Busy() {
    if (engine::Input::hasPendingEvents() || world_.tweens().endingCount() > 0 ||
        engine::OutsideWork::Pending() || !popups::IsWaitingForPlayer())
      return true;
    // The splash goes on by itself (after its loading and the wait for the remote values).
    if (engine::SceneManager::activeSceneName() == kSplashScene) {
      if (AnswerStartConsentDialog()) return true;
      if (!ConsentDialogWaits()) return true;
    }
    game::Board* board = NimboKit::FindActiveComponent<game::Board>();
    if (board && board != attached_) {
      attached_ = board;
      play_.Attach(*board);
    }
    return board && !board->IsSettled() && !play_.Ended();
  }

  // Steps until the game has been idle for the quiet time; false when it stays busy too long.
  bool Settle() {
    int64_t guard = engine::Time::unscaledTicks() + engine::SecondsToTicks(kBusyGuardSeconds);
    int64_t quietFrom = -1;
    int64_t quietTicks = engine::SecondsToTicks(kQuietSeconds);
    while (true) {
      if (engine::Application::quitRequested()) return true;
      bool busy = Busy();
      int64_t now = engine::Time::unscaledTicks();
      if (busy) quietFrom = -1;
      if (!busy && quietFrom < 0) quietFrom = now;
      if (!busy && now - quietFrom >= quietTicks) return true;
      if (now >= guard) return false;
      world_.Step();
    }
  }

  void Pass(double seconds) { PassUntil(engine::Time::unscaledTicks() + engine::SecondsToTicks(seconds)); }

  void PassUntil(int64_t until) {
    while (engine::Time::unscaledTicks() < until && !engine::Application::quitRequested()) world_.Step();
  }

  bool RunOperation(const SessionOperation& op) {
    switch (op.kind) {
      case SessionKind::Tap:
        if (auto refusal = QueueSessionTap(op.object)) {
          Refuse(op, "tap", *refusal, {{"object", op.object}});
          return true;
        }
        Record({{"event", "tap"}, {"object", op.object}});
        return Settle();
      case SessionKind::Wait:
        if (op.untilMoment) {
          PassUntil(engine::SecondsToTicks(op.seconds));
          return true;
        }
        Pass(op.seconds);
        return Settle();
      case SessionKind::Away:
        for (int time = 0; time < op.times; ++time) {
          if (time > 0) world_.Step();
          Record({{"event", "away"}, {"seconds", op.seconds}});
          world_.SendApplicationFocus(false);
          world_.SendApplicationPause(true);
          clock_->Advance(op.seconds);
          world_.SendApplicationPause(false);
          world_.SendApplicationFocus(true);
        }
        return Settle();
      case SessionKind::Back:
        Record({{"event", "back"}});
        engine::Input::QueueBack();
        return Settle();
      case SessionKind::Network:
        engine::Network::SetScripted(op.online);
        Record({{"event", "network"}, {"online", op.online}});
        return true;
      case SessionKind::Native:
        if (auto refusal = AnswerNativePopup(op.nativeButton)) {
          Refuse(op, "native", *refusal, {{"button", op.nativeButton}});
          return true;
        }
        Record({{"event", "native"}, {"button", op.nativeButton}});
        return Settle();
      case SessionKind::Ads:
        if (auto refusal = RequestSessionAd(op.ad)) {
          Refuse(op, "ads", *refusal, {{"show", op.ad.show}});
          return true;
        }
        Record({{"event", "ads"}, {"show", op.ad.show}, {"unit", op.ad.unit}});
        return Settle();
      case SessionKind::Dump:
        Write("running", false);
        return true;
      case SessionKind::Play:
        return Play(op);
      case SessionKind::Autoplay:
        return Autoplay(op);
      case SessionKind::Restart:
      case SessionKind::Kill:
        break;
    }
    return true;
  }

  bool Play(const SessionOperation& op) {
    if (!NimboKit::FindActiveComponent<game::Board>() || !attached_) {
      Refuse(op, "play", "the play scene is not open", {});
      return true;
    }
    ScriptContext context{.level = 0, .seed = start_.seed, .out = start_.out, .err = start_.err};
    return RunPlayOperation(play_, op.play, context) && Settle();
  }

  // Plays the open level to its end as the level-design bot would: the policy's pick of the
  // swaps that stand (a running tutorial allows only its own), the tutorial's "next" where a
  // step shows no swap.
  bool Autoplay(const SessionOperation& op) {
    if (!NimboKit::FindActiveComponent<game::Board>() || !attached_) {
      Refuse(op, "autoplay", "the play scene is not open", {});
      return true;
    }
    BotPolicy policy = *BotPolicyFromName(op.policy);
    engine::Random random(start_.seed);
    ScriptContext context{.level = 0, .seed = start_.seed, .out = start_.out, .err = start_.err};
    bool swapRefused = false;
    for (int turn = 0; turn < kAutoplayTurns && !play_.Ended(); ++turn) {
      PlayOperation next = NextAutoplayStep(op.line, policy, random, swapRefused);
      if (next.kind == PlayOperation::Kind::Idle) {
        Pass(1);  // a board without moves is reshuffled meanwhile
        if (!Settle()) return false;
        continue;
      }
      size_t refusals = play_.events().size();
      if (!RunPlayOperation(play_, next, context) || !Settle()) return false;
      swapRefused = next.kind == PlayOperation::Kind::Swap && Refused(refusals);
    }
    return true;
  }

  // A tutorial's text step goes on with "next"; a swap it does not allow, with "skip" (as a
  // player who read the tip); otherwise the policy picks a standing swap.
  PlayOperation NextAutoplayStep(int line, BotPolicy policy, engine::Random& random, bool swapRefused) {
    PlayOperation next;
    next.line = line;
    GameHelp::Help* help = GameHelp::Help::instance;
    engine::GameObject* overlay =
        help && help->help && help->gameObject()->activeInHierarchy() ? help->ShownOverlay() : nullptr;
    auto press = [&](const char* control) {
      next.kind = PlayOperation::Kind::Tutorial;
      next.press = control;
      return next;
    };
    if (overlay && GameHelp::ControlPressPoint(*overlay, "next")) return press("next");
    std::vector<BotSwap> swaps = StandingSwaps(*attached_);
    if (overlay && (swapRefused || swaps.empty()) && GameHelp::ControlPressPoint(*overlay, "skip"))
      return press("skip");
    if (swaps.empty()) {
      next.kind = PlayOperation::Kind::Idle;
      return next;
    }
    const BotSwap& swap = ChooseSwap(policy, swaps, random);
    next.kind = PlayOperation::Kind::Swap;
    next.i = swap.i;
    next.j = swap.j;
    next.direction = std::string(game::ToName(swap.direction));
    return next;
  }

  // A "refused" entry was traced since the trace had `size` entries (only when tracing).
  bool Refused(size_t size) const {
    const ordered_json& events = play_.events();
    for (size_t k = size; k < events.size(); ++k)
      if (events[k].value("event", "") == "refused") return true;
    return false;
  }

  void Record(ordered_json entry) {
    ordered_json stamped = {
        {"event", entry["event"]}, {"frame", engine::Time::frameCount()}, {"life", start_.life}};
    for (auto& [key, value] : entry.items())
      if (key != "event") stamped[key] = value;
    play_.Record(std::move(stamped));
  }

  void Refuse(const SessionOperation& op, std::string_view what, const std::string& reason,
              ordered_json details) {
    std::fprintf(start_.err, "crumblix-sim session: line %d: %s refused: %s\n", op.line,
                 std::string(what).c_str(), reason.c_str());
    details["line"] = op.line;
    play_.RecordRefused(what, reason, std::move(details));
  }

  void Quit() {
    world_.SendApplicationQuit();
    engine::PlayerPrefs::Save();
  }

  void Write(const char* status, bool withEvents) {
    ordered_json state = SessionStateJson({.status = status, .seed = start_.seed, .life = start_.life});
    if (withEvents && play_.tracing()) state["events"] = play_.events();
    std::string line = state.dump() + "\n";
    std::fwrite(line.data(), 1, line.size(), start_.out);
    std::fflush(start_.out);
  }

  SessionLifeEnd Finish(SessionLifeEnd& end, SessionLifeEnd::How how, size_t next) {
    // As the window does when the game quits, whoever asked: the quit hooks, then the save.
    Quit();
    const char* status = how == SessionLifeEnd::How::Hung   ? "hung"
                         : how == SessionLifeEnd::How::Quit ? "quit"
                                                            : "done";
    Write(status, true);
    end.how = how;
    end.next = next;
    end.clock = clock_->UtcNow();
    return end;
  }

  SessionLifeStart start_;
  engine::World world_;
  std::shared_ptr<engine::SimulatedWallClock> clock_;
  PlaySession play_;
  game::Board* attached_ = nullptr;
};

}  // namespace

SessionLifeEnd RunSessionLife(const SessionLifeStart& start, const std::vector<SessionOperation>& script,
                              size_t from) {
  SessionLife life(start);
  return life.Run(script, from);
}

}  // namespace app
