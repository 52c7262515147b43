// An answer of a geo question: the user backend's GDPR answer ({"useGdpr": true}) when the first
// byte is even, the geolocation function's California answer ({"isCalifornia": false}) when it is
// odd; the rest is the body. Read as the question reads it, and a verdict written back must read
// the same.

#include <nlohmann/json.hpp>

#include "consent/geo_question.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  if (size == 0) return 0;
  const std::string field = data[0] % 2 == 0 ? "useGdpr" : "isCalifornia";
  using NimboUserConsent::GeoQuestion;
  using Kind = GeoQuestion::Reading::Kind;
  GeoQuestion::Reading reading = GeoQuestion::Read(std::string(fuzz::AsText(data + 1, size - 1)), field);
  if (reading.kind == Kind::Unreadable)
    fuzz::Require(!reading.problem.empty() && reading.problem.size() <= 4096,
                  "unreadable without a short reason");
  if (reading.kind != Kind::Answered) return 0;
  nlohmann::json written = {{field, reading.value}};
  GeoQuestion::Reading again = GeoQuestion::Read(written.dump(), field);
  fuzz::Require(again.kind == Kind::Answered && again.value == reading.value,
                "the verdict written back reads differently");
  return 0;
}
