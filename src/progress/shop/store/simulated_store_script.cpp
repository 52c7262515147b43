/*
 * Turns the store's JSON section into a script and answers which outcome a purchase attempt gets.
 * Read takes each key by itself: a bad value is reported and skipped while the rest is still read.
 * Outcome names go through ReadOutcome, which tries its own words first and then the purchase
 * failure reasons. The script keeps no position of its own; the caller passes the attempt number
 * to OutcomeOf.
 */
#include "progress/shop/store/simulated_store_script.h"

#include "engine/outside_json.h"

namespace progress::shop {

namespace {

// A list longer than this is reported and ignored as a whole, not cut short.
constexpr size_t kLongestList = 10000;

// Callers that pass no list still get the script, only without the messages.
void Problem(std::vector<std::string>* problems, std::string text) {
  if (problems) problems->push_back("store: " + std::move(text));
}

// `where` names the place in the section, such as "purchases[2]", so the message leads to the
// faulty value.
std::optional<StoreOutcome> OutcomeAt(const nlohmann::json& value, std::string_view where,
                                      std::vector<std::string>* problems) {
  std::optional<StoreOutcome> outcome =
      value.is_string() ? SimulatedStoreScript::ReadOutcome(value.get<std::string>()) : std::nullopt;
  if (!outcome)
    Problem(problems,
            std::string(where) + " is not a known outcome (" + engine::DescribeJsonValue(value) + ")");
  return outcome;
}

}  // namespace

// Names must match exactly, capitals included: "complete" is known and "Complete" is not. A
// failure reason such as "PaymentDeclined" becomes the kind Fail with that reason.
std::optional<StoreOutcome> SimulatedStoreScript::ReadOutcome(std::string_view name) {
  using Kind = StoreOutcome::Kind;
  if (name == "complete") return StoreOutcome{Kind::Complete};
  if (name == "pending") return StoreOutcome{Kind::Pending};
  if (name == "deferred") return StoreOutcome{Kind::Deferred};
  if (name == "redeliver") return StoreOutcome{Kind::Redeliver};
  if (name == "forged") return StoreOutcome{Kind::Forged};
  if (std::optional<PurchaseFailureReason> reason = ReasonFromName(name))
    return StoreOutcome{Kind::Fail, *reason};
  return std::nullopt;
}

// With two entries in the list, attempts 0 and 1 take them and attempt 2 onwards gets the
// fallback, as does a negative number.
StoreOutcome SimulatedStoreScript::OutcomeOf(int64_t attempt) const {
  if (attempt >= 0 && static_cast<size_t>(attempt) < purchases.size())
    return purchases[static_cast<size_t>(attempt)];
  return fallback;
}

SimulatedStoreScript SimulatedStoreScript::Read(const nlohmann::json& section,
                                                std::vector<std::string>* problems) {
  SimulatedStoreScript script;
  // A section that is not an object gives the defaults, and no problem is reported.
  if (!section.is_object()) return script;
  if (auto it = section.find("initialize"); it != section.end()) {
    // A value that is not text becomes the empty name, which matches nothing below and so is
    // reported.
    std::string name = it->is_string() ? it->get<std::string>() : "";
    bool known = name == "ok";
    // Comparing with ReasonName keeps the accepted words equal to the names it gives. "ok" leaves
    // initializeFailure empty, which the store takes as success.
    for (auto reason :
         {InitializationFailureReason::PurchasingUnavailable,
          InitializationFailureReason::NoProductsAvailable, InitializationFailureReason::AppNotKnown})
      if (name == ReasonName(reason)) script.initializeFailure = reason, known = true;
    if (!known)
      Problem(problems, "\"initialize\" must be \"ok\" or a reason (" + engine::DescribeJsonValue(*it) + ")");
  }
  if (auto it = section.find("purchases"); it != section.end()) {
    if (!it->is_array() || it->size() > kLongestList) {
      Problem(problems, "\"purchases\" must be a list of outcomes");
    } else {
      // An unknown outcome takes no place in the list, so the later ones move up: "complete", a
      // bad value, "pending" makes "pending" the answer for attempt 1.
      for (size_t k = 0; k < it->size(); ++k)
        if (auto outcome = OutcomeAt((*it)[k], "purchases[" + std::to_string(k) + "]", problems))
          script.purchases.push_back(*outcome);
    }
  }
  if (auto it = section.find("default"); it != section.end())
    if (auto outcome = OutcomeAt(*it, "\"default\"", problems)) script.fallback = *outcome;
  // The pairs hold pointers, so the one check writes straight into the script's two switches.
  for (auto [key, into] : {std::pair{"sheet", &script.sheet}, std::pair{"restore", &script.restore}}) {
    if (auto it = section.find(key); it != section.end()) {
      if (it->is_boolean())
        *into = it->get<bool>();
      else
        Problem(problems, std::string("\"") + key + "\" must be true or false");
    }
  }
  if (auto it = section.find("expired"); it != section.end()) {
    if (!it->is_array() || it->size() > kLongestList) {
      Problem(problems, "\"expired\" must be a list of product ids");
    } else {
      // Each value that is not text is reported and left out, while the other ids are kept.
      for (const nlohmann::json& id : *it)
        if (id.is_string())
          script.expired.push_back(id.get<std::string>());
        else
          Problem(problems, "\"expired\" holds a value that is not a text");
    }
  }
  return script;
}

}  // namespace progress::shop
