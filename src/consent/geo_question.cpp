/*
 * Asks a server a yes/no question and repeats failed passes after a delay. Pass waits for the
 * internet, then either uses the forced text or sends a request; both routes end in OnText, which
 * answers, fails or hands over to OnPassFailed. Answer and Fail share ended_, so the first of them
 * to run settles the question.
 */
#include "consent/geo_question.h"

#include "backend/nimbo_web_request.h"
#include "engine/outside_json.h"
#include "kit/routines/coroutines.h"

namespace NimboUserConsent {

GeoQuestion::GeoQuestion(Form form, OnAnswer onAnswer, OnFail onFail)
    : form_(std::move(form)), onConsentDataRetrieved_(std::move(onAnswer)), onFail_(std::move(onFail)) {}

void GeoQuestion::Ask(Form form, OnAnswer onConsentDataRetrieved, OnFail onFail) {
  auto question =
      std::make_shared<GeoQuestion>(std::move(form), std::move(onConsentDataRetrieved), std::move(onFail));
  question->Pass();
}

void GeoQuestion::Pass() {
  // The lambdas hold this shared pointer, because Ask drops its own on return and nothing else
  // here owns the question.
  auto self = shared_from_this();
  if (!isInternetConnectionAvailable()) {
    WaitInternetConnection([self] { self->Pass(); });
    return;
  }
  // A forced text still waits for the internet, since that check comes first, and it is parsed
  // like a server's answer.
  if (form_.forced) {
    Coroutines::ActionDelayed([self] { self->OnText(*self->form_.forced); }, kForcedDelaySeconds);
    return;
  }
  Send();
}

void GeoQuestion::Send() {
  auto self = shared_from_this();
  if (form_.isAuth) {
    NimboWebRequest request(
        form_.url, true, [self](const std::string& body) { self->OnText(body); },
        [self] { self->OnPassFailed(); }, kAttemptsPerPass, true);
  } else {
    NimboWebRequest request(
        form_.url, [self](const std::string& body) { self->OnText(body); }, [self] { self->OnPassFailed(); },
        kAttemptsPerPass, true, nullptr, "", "");
  }
}

GeoQuestion::Reading GeoQuestion::Read(const std::string& text, const std::string& field) {
  // Searching the raw text comes before parsing, so an HTML error page without the field counts as
  // FieldMissing, while {"useGdpr":"yes"} is Unreadable because the value is no boolean.
  if (text.find(field) == std::string::npos) return {Reading::Kind::FieldMissing, false, ""};
  std::string reason;
  std::optional<nlohmann::json> parsed = engine::ParseOutsideJson(text, &reason);
  if (!parsed || !parsed->is_object() || !parsed->contains(field) || !(*parsed)[field].is_boolean())
    return {Reading::Kind::Unreadable, false, parsed ? "no boolean \"" + field + "\"" : reason};
  return {Reading::Kind::Answered, (*parsed)[field].get<bool>(), ""};
}

void GeoQuestion::OnText(const std::string& text) {
  Reading reading = Read(text, form_.field);
  switch (reading.kind) {
    case Reading::Kind::FieldMissing:
      if (form_.missingFieldEndsAtOnce) return Fail();
      return OnPassFailed();
    case Reading::Kind::Unreadable:
      // The key is there but the text is no JSON object with a boolean in it: a failed pass.
      Log("Answer not readable: " + reading.problem);
      return OnPassFailed();
    case Reading::Kind::Answered:
      return Answer(reading.value);
  }
}

void GeoQuestion::OnPassFailed() {
  Log(form_.failedLine);
  // Starting from 3, the counter goes to 2 and 1 with a retry each time, then to 0, which gives up
  // after the third failed pass.
  failCounter -= 1;
  if (failCounter <= 0) {
    Log(form_.gaveUpLine);
    return Fail();
  }
  Log("Retry in 1 sec...");
  auto self = shared_from_this();
  Coroutines::ActionDelayed([self] { self->Pass(); }, kPassDelaySeconds);
}

void GeoQuestion::Answer(bool value) {
  if (ended_) return;
  // Set before the callback runs, so a call that comes back in from it cannot end the question
  // twice.
  ended_ = true;
  if (onConsentDataRetrieved_) onConsentDataRetrieved_(value);
}

void GeoQuestion::Fail() {
  if (ended_) return;
  ended_ = true;
  if (onFail_) onFail_();
}

}  // namespace NimboUserConsent
