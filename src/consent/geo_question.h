#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "consent/request_base.h"

namespace NimboUserConsent {

// One geo question (does GDPR apply, is the player in California) asked in up to
// `failCounter` passes 1 s apart, each pass a web request of up to 5 attempts that waits for
// the internet. Ends by calling exactly one of its two callbacks, once. The question keeps
// itself alive through the callbacks it has handed out.
class GeoQuestion : public RequestBase, public std::enable_shared_from_this<GeoQuestion> {
 public:
  struct Form {
    std::string url;
    bool isAuth = false;
    std::string field;                  // the answer's boolean field ("useGdpr")
    std::optional<std::string> forced;  // answered after 0.3 s without a request
    bool missingFieldEndsAtOnce = false;
    const char* failedLine = "";  // logged after each failed pass
    const char* gaveUpLine = "";  // logged when the passes are used up
  };
  using OnAnswer = std::function<void(bool)>;
  using OnFail = std::function<void()>;

  static constexpr int kPasses = 3;
  static constexpr int kAttemptsPerPass = 5;
  static constexpr float kForcedDelaySeconds = 0.3f;
  static constexpr float kPassDelaySeconds = 1.0f;

  static void Ask(Form form, OnAnswer onConsentDataRetrieved, OnFail onFail);

  // What an answer text says about the boolean `field`.
  struct Reading {
    enum class Kind {
      Answered,      // a JSON object with a boolean `field`: `value`
      FieldMissing,  // the text does not name the field at all
      Unreadable,    // it names it, but is no object with a boolean there: `problem`
    };
    Kind kind = Kind::Unreadable;
    bool value = false;
    std::string problem;
  };
  static Reading Read(const std::string& text, const std::string& field);

  int failCounter = kPasses;

  GeoQuestion(Form form, OnAnswer onAnswer, OnFail onFail);

 private:
  void Pass();
  void Send();
  void OnText(const std::string& text);
  void OnPassFailed();
  void Answer(bool value);
  void Fail();

  Form form_;
  OnAnswer onConsentDataRetrieved_;
  OnFail onFail_;
  bool ended_ = false;
};

}  // namespace NimboUserConsent
