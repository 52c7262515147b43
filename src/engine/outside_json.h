#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one door for JSON text that comes from outside (files, scripts, network answers):
// bounded in size and nesting depth, so that a hostile or damaged text can neither exhaust
// memory nor the stack, and never quoted whole in an error.
struct OutsideJsonLimits {
  size_t maxBytes = 4 * 1024 * 1024;
  int maxDepth = 64;
  bool allowComments = false;
};

// The parsed value, or nothing with the reason in `error` (when given).
std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, std::string* error = nullptr,
                                               OutsideJsonLimits limits = {});

// A value as a message may show it: a scalar as written (cut to `maxChars`), a list or object
// only named, so that a huge or deeply nested value is never printed whole.
std::string ShortJsonText(const nlohmann::json& value, size_t maxChars = 40);

// A short description of a value for messages: its type, and for short texts and numbers the
// value itself ("a text \"abc\"", "an object", "a number 3").
std::string DescribeJsonValue(const nlohmann::json& value);

}  // namespace engine
