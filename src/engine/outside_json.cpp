#include "engine/outside_json.h"

namespace engine {

namespace {

// The library's message quotes the token it stopped in ("last read: '...'"), which for an
// unclosed text or comment is the rest of the input: only its start is kept, cut between
// characters so the message stays valid UTF-8.
std::string ShortParseMessage(std::string_view message) {
  constexpr size_t kLongest = 160;
  if (message.size() <= kLongest) return std::string(message);
  size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xc0) == 0x80) --cut;
  return std::string(message.substr(0, cut)) + "...";
}

}  // namespace

std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, std::string* error,
                                               OutsideJsonLimits limits) {
  if (text.size() > limits.maxBytes) {
    if (error) *error = "the text is larger than " + std::to_string(limits.maxBytes) + " bytes";
    return std::nullopt;
  }
  bool tooDeep = false;
  // The parser reports the depth outside each list or object it enters (0 for the outermost);
  // refusing the value at the limit stops the descent before the recursive parts of the
  // library see it.
  nlohmann::json::parser_callback_t guard = [&](int depth, nlohmann::json::parse_event_t event,
                                                nlohmann::json&) {
    if (depth >= limits.maxDepth && (event == nlohmann::json::parse_event_t::object_start ||
                                     event == nlohmann::json::parse_event_t::array_start)) {
      tooDeep = true;
      throw std::runtime_error("too deep");
    }
    return true;
  };
  try {
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), guard, true, limits.allowComments);
    return value;
  } catch (const nlohmann::json::parse_error& parseError) {
    if (error) *error = "not valid JSON (" + ShortParseMessage(parseError.what()) + ")";
  } catch (const std::exception&) {
    if (error)
      *error = tooDeep ? "nested deeper than " + std::to_string(limits.maxDepth) + " levels"
                       : std::string("not valid JSON");
  }
  return std::nullopt;
}

std::string ShortJsonText(const nlohmann::json& value, size_t maxChars) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return "a list";
  std::string text = value.dump();
  if (text.size() > maxChars && maxChars > 3) text = text.substr(0, maxChars - 3) + "...";
  return text;
}

std::string DescribeJsonValue(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      if (text.size() <= 40) return "a text \"" + text + "\"";
      return "a text of " + std::to_string(text.size()) + " characters";
    }
    case nlohmann::json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::null:
      return "null";
    default:
      return "a number " + value.dump();
  }
}

}  // namespace engine
