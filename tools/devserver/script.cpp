/*
 * Turns JSON text into a Script or a single error message. ParseScript walks down from the top:
 * ReadCredentials takes the credentials, ReadPath each path's entry, and ReadAnswer one answer,
 * alone or within a sequence. The position so far travels down as `where`, and a mistake is thrown
 * as ScriptError, which ParseScript alone catches. Unknown fields are refused in the script, its
 * credentials, paths and answers, so a misspelt one is reported and not silently ignored.
 */
#include "script.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace devserver {

namespace {

// A stall of `true` holds the connection this long: longer than any client waits.
constexpr double kLongStallSeconds = 300;

// Parsing stops at the first mistake, thrown with a message naming where it is.
struct ScriptError {
  // Reaches the caller unchanged, for example "paths./x.sequence[1].status: expected an HTTP
  // status from 100 to 599".
  std::string message;
};

// Callers check first that `object` really is a JSON object.
void RejectUnknownKeys(const nlohmann::json& object, const std::set<std::string>& known,
                       const std::string& where) {
  for (const auto& [key, value] : object.items()) {
    if (!known.count(key)) throw ScriptError{fmt::format("{}: unknown field \"{}\"", where, key)};
  }
}

double ReadSeconds(const nlohmann::json& value, const std::string& where) {
  // The type test comes first because get<double> on a text throws the library's own exception,
  // which the ScriptError handler in ParseScript would not catch.
  if (!value.is_number() || value.get<double>() < 0 || !std::isfinite(value.get<double>()))
    throw ScriptError{where + ": expected a number of seconds, 0 or more"};
  return value.get<double>();
}

bool ReadBool(const nlohmann::json& value, const std::string& where) {
  if (!value.is_boolean()) throw ScriptError{where + ": expected true or false"};
  return value.get<bool>();
}

// Must list every field ReadAnswer looks up; one missing here is refused before it is read.
// "sequence" is absent, so sequences cannot nest.
const std::set<std::string> kAnswerFields = {"status", "body", "headers", "delay", "drop", "stall", "auth"};

// Fields left out keep the defaults of Answer, so an empty object is a valid answer with status
// 200.
Answer ReadAnswer(const nlohmann::json& object, const std::string& where) {
  if (!object.is_object()) throw ScriptError{where + ": expected an object"};
  RejectUnknownKeys(object, kAnswerFields, where);
  Answer answer;
  if (auto it = object.find("status"); it != object.end()) {
    // The range is tested on 64 bits before narrowing: 4294967496 is 2^32 + 200 and could
    // otherwise pass as 200 once cut to an int.
    if (!it->is_number_integer() || it->get<int64_t>() < 100 || it->get<int64_t>() > 599)
      throw ScriptError{where + ".status: expected an HTTP status from 100 to 599"};
    answer.status = it->get<int>();
  }
  if (auto it = object.find("body"); it != object.end()) answer.body = *it;
  if (auto it = object.find("headers"); it != object.end()) {
    if (!it->is_object()) throw ScriptError{where + ".headers: expected an object of texts"};
    for (const auto& [name, value] : it->items()) {
      if (!value.is_string() || name.empty())
        throw ScriptError{fmt::format("{}.headers.{}: expected a text", where, name)};
      answer.headers.emplace_back(name, value.get<std::string>());
    }
  }
  if (auto it = object.find("delay"); it != object.end())
    answer.delaySeconds = ReadSeconds(*it, where + ".delay");
  if (auto it = object.find("drop"); it != object.end()) answer.drop = ReadBool(*it, where + ".drop");
  if (auto it = object.find("stall"); it != object.end()) {
    // `true` means the long stall, `false` leaves the field unset as if it were not given, and a
    // number is the length in seconds.
    if (it->is_boolean()) {
      if (it->get<bool>()) answer.stallSeconds = kLongStallSeconds;
    } else {
      answer.stallSeconds = ReadSeconds(*it, where + ".stall");
    }
  }
  // This tests whether a stall was given, not its length, so "stall": 0 also clashes with a drop
  // while "stall": false does not.
  if (answer.drop && answer.stallSeconds)
    throw ScriptError{where + ": an answer either drops or stalls, not both"};
  if (auto it = object.find("auth"); it != object.end()) answer.authRequired = ReadBool(*it, where + ".auth");
  return answer;
}

PathScript ReadPath(const nlohmann::json& object, const std::string& where) {
  if (!object.is_object()) throw ScriptError{where + ": expected an object"};
  auto sequence = object.find("sequence");
  // Without "sequence" the object is itself the one answer, which then repeats: {"status": 503}
  // answers 503 each time.
  if (sequence == object.end()) return PathScript{{ReadAnswer(object, where)}};

  // Beside a sequence only "auth" may stand, as the default of its answers.
  RejectUnknownKeys(object, {"sequence", "auth"}, where);
  // An empty list is refused, so every PathScript made here holds at least one answer to repeat.
  if (!sequence->is_array() || sequence->empty())
    throw ScriptError{where + ".sequence: expected a list of one or more answers"};
  std::optional<bool> pathAuth;
  if (auto it = object.find("auth"); it != object.end()) pathAuth = ReadBool(*it, where + ".auth");
  PathScript path;
  for (size_t i = 0; i < sequence->size(); ++i) {
    Answer answer = ReadAnswer((*sequence)[i], fmt::format("{}.sequence[{}]", where, i));
    // Tests whether the answer has a setting, not its value. With "auth": true on the path, the
    // answers {"auth": false} and {} end up as false and true.
    if (!answer.authRequired) answer.authRequired = pathAuth;
    path.answers.push_back(std::move(answer));
  }
  return path;
}

backend::BasicCredentials ReadCredentials(const nlohmann::json& object) {
  if (!object.is_object()) throw ScriptError{"auth: expected an object with \"user\" and \"password\""};
  RejectUnknownKeys(object, {"user", "password"}, "auth");
  backend::BasicCredentials credentials;
  // Each field name is paired with the member it fills, so both get the same check; neither may be
  // missing or empty.
  for (auto [name, field] :
       {std::pair{"user", &credentials.user}, std::pair{"password", &credentials.password}}) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty())
      throw ScriptError{fmt::format("auth.{}: expected a non-empty text", name)};
    *field = it->get<std::string>();
  }
  return credentials;
}

}  // namespace

// Both "auth" and "paths" may be left out, so "{}" gives an empty Script. `error` may be null, and
// is written only on failure.
std::optional<Script> ParseScript(const std::string& text, std::string* error) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& parseError) {
    if (error) *error = fmt::format("not valid JSON ({})", parseError.what());
    return std::nullopt;
  }
  try {
    if (!json.is_object()) throw ScriptError{"expected an object with \"auth\" and \"paths\""};
    RejectUnknownKeys(json, {"auth", "paths"}, "the script");
    // Filled locally and returned only when complete, so a mistake in a late path discards
    // everything read before it.
    Script script;
    if (auto it = json.find("auth"); it != json.end()) script.credentials = ReadCredentials(*it);
    if (auto it = json.find("paths"); it != json.end()) {
      if (!it->is_object()) throw ScriptError{"paths: expected an object of path -> answer"};
      for (const auto& [path, answer] : it->items()) {
        // An empty path is tested first because front() on an empty string is undefined.
        if (path.empty() || path.front() != '/')
          throw ScriptError{fmt::format("paths: \"{}\" does not start with /", path)};
        script.paths[path] = ReadPath(answer, "paths." + path);
      }
    }
    return script;
  } catch (const ScriptError& mistake) {
    if (error) *error = mistake.message;
    return std::nullopt;
  }
}

}  // namespace devserver
