// Reading the answer of a geo question (GDPR region, California).
#include <gtest/gtest.h>

#include "consent/geo_question.h"

namespace {

using NimboUserConsent::GeoQuestion;
using Kind = GeoQuestion::Reading::Kind;

TEST(GeoQuestionRead, TellsAnswersMissingFieldsAndUnreadableTextsApart) {
  // A text that does not name the field, even an empty one, is FieldMissing. A text where the name
  // occurs but gives no boolean under exactly that key is Unreadable.
  struct Case {
    const char* text;
    Kind kind;
    bool value;
  };
  const Case cases[] = {
      {R"({"useGdpr":true})", Kind::Answered, true},
      {R"({"country":"DE","useGdpr":false})", Kind::Answered, false},
      {R"({"country":"DE"})", Kind::FieldMissing, false},
      {"", Kind::FieldMissing, false},
      {R"({"useGdpr":"true"})", Kind::Unreadable, false},
      {R"(["useGdpr"])", Kind::Unreadable, false},
      {R"({"useGdprX":true})", Kind::Unreadable, false},  // names it only as part of another key
      {"useGdpr: yes", Kind::Unreadable, false},
  };
  for (const Case& c : cases) {
    GeoQuestion::Reading reading = GeoQuestion::Read(c.text, "useGdpr");
    EXPECT_EQ(reading.kind, c.kind) << c.text;
    // The value stays false unless a true answer was read, so callers must look at the kind to
    // tell a real "no" from no answer.
    EXPECT_EQ(reading.value, c.value) << c.text;
    // A problem text accompanies Unreadable and no other kind.
    EXPECT_EQ(reading.problem.empty(), c.kind != Kind::Unreadable) << c.text;
  }
}

}  // namespace
