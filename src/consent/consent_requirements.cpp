/*
 * Answers the two privacy questions in sequence and stores the results in the static IsGdpr and
 * IsCcpa. After the start delay CheckGdpr asks the first question; its outcome either settles both
 * answers or leads to CheckCppa. Both routes end in Done, which logs the answers and calls back.
 */
#include "consent/consent_requirements.h"

#include <fmt/format.h>

#include "consent/request_is_california.h"
#include "consent/request_is_gdpr.h"
#include "consent/user_consent_settings.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"

namespace NimboUserConsent {

namespace {

void RequirementsLog(const std::string& message) {
  NimboLogger::Log("###ConsentRequirementsRequests: " + message);
}

const char* Word(const std::optional<bool>& value) {
  return !value ? "none" : *value ? "true" : "false";
}

}  // namespace

// Each request's callbacks hold a shared pointer to the Run, so a check that has begun finishes
// even if its ConsentRequirements is destroyed.
struct ConsentRequirements::Run : std::enable_shared_from_this<Run> {
  std::function<void()> _callback;

  void CheckGdpr() {
    auto self = shared_from_this();
    RequestIsGdpr request([self](bool isGdpr) { self->OnGdpr(isGdpr); }, [self] { self->OnGdprFailed(); });
  }

  void OnGdpr(bool isGdpr) {
    const UserConsentSettings& settings = UserConsentSettings::i();
    if (!isGdpr) {
      IsGdpr = false;
      return CheckCppa();
    }
    // The forced value replaces only a positive answer; a negative one has already returned above.
    IsGdpr = settings.isForceGdprSet ? settings.isForceGdprValue : true;
    if (settings.isForceCaliforniaRequest) return CheckCppa();
    IsCcpa = false;
    Done();
  }

  // Asked as if GDPR applied, and California is asked whatever the settings say.
  void OnGdprFailed() {
    IsGdpr = true;
    CheckCppa();
  }

  void CheckCppa() {
    auto self = shared_from_this();
    RequestIsCalifornia request(
        [self](bool isCalifornia) {
          const UserConsentSettings& settings = UserConsentSettings::i();
          IsCcpa = settings.isForceCaliforniaSet ? settings.isForceCaliforniaValue : isCalifornia;
          self->Done();
        },
        [self] {
          // A failed question counts as yes, without looking at the forced value.
          IsCcpa = true;
          self->Done();
        });
  }

  void Done() {
    RequirementsLog(fmt::format("SET isGdpr={}  isCcpa={}", Word(IsGdpr), Word(IsCcpa)));
    if (_callback) _callback();
  }
};

ConsentRequirements::ConsentRequirements(std::function<void()> callback) : run_(std::make_shared<Run>()) {
  IsGdpr.reset();
  IsCcpa.reset();
  run_->_callback = std::move(callback);
  // Held weakly, so destroying the object during the delay means the check never starts.
  std::weak_ptr<Run> run = run_;
  Coroutines::ActionDelayed(
      [run] {
        if (auto alive = run.lock()) alive->CheckGdpr();
      },
      kStartDelaySeconds);
}

}  // namespace NimboUserConsent
