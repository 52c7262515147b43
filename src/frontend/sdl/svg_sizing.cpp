/*
 * Finds the root <svg> tag by scanning the text, reads the drawing size from its attributes and
 * builds a copy that asks for another pixel size. Both public functions start from FindRootTag and
 * look attributes up in that one tag, so a width on a child element is not mistaken for the
 * drawing's. SvgWithPixelSize rewrites only this tag and copies the text on either side of it as
 * it is.
 */
#include "frontend/sdl/svg_sizing.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

namespace frontend::sdl {

namespace {

struct RootTag {
  size_t begin = 0;  // index of "<svg"
  size_t end = 0;    // index of the closing ">"
};

// The character after "<svg" must be a space, ">" or "/", so a longer name that merely starts with
// it is passed over. A comment or root tag that is never closed gives nothing.
std::optional<RootTag> FindRootTag(std::string_view svg) {
  size_t at = 0;
  while ((at = svg.find('<', at)) != std::string_view::npos) {
    if (svg.substr(at, 4) == "<!--") {  // comments may mention anything
      size_t close = svg.find("-->", at + 4);
      if (close == std::string_view::npos) return std::nullopt;
      at = close + 3;
      continue;
    }
    size_t after = at + 4;
    bool isSvg =
        svg.substr(at, 4) == "<svg" && after < svg.size() &&
        (std::isspace(static_cast<unsigned char>(svg[after])) || svg[after] == '>' || svg[after] == '/');
    if (!isSvg) {
      ++at;
      continue;
    }
    size_t close = svg.find('>', after);
    if (close == std::string_view::npos) return std::nullopt;
    return RootTag{at, close};
  }
  return std::nullopt;
}

struct Attribute {
  size_t begin = 0;  // index of the name
  size_t end = 0;    // one past the closing quote
  std::string_view value;
};

// The attribute `name` inside a tag (whole-word match, either quote style).
std::optional<Attribute> FindAttribute(std::string_view tag, std::string_view name) {
  // Needing a space before the name keeps "stroke-width" from answering for "width", and needing
  // "=" after it rules out longer names.
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t cursor = at + name.size();
    while (cursor < tag.size() && std::isspace(static_cast<unsigned char>(tag[cursor]))) ++cursor;
    if (cursor >= tag.size() || tag[cursor] != '=') continue;
    ++cursor;
    while (cursor < tag.size() && std::isspace(static_cast<unsigned char>(tag[cursor]))) ++cursor;
    if (cursor >= tag.size() || (tag[cursor] != '"' && tag[cursor] != '\'')) continue;
    char quote = tag[cursor];
    size_t close = tag.find(quote, cursor + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return Attribute{at, close + 1, tag.substr(cursor + 1, close - cursor - 1)};
  }
  return std::nullopt;
}

// Anything strtof cannot read is skipped one character at a time, so "0 0 24 24" and "0,0,24,24"
// both give four numbers.
std::vector<float> ReadNumbers(std::string_view text) {
  std::string copy(text);
  std::vector<float> numbers;
  const char* cursor = copy.c_str();
  while (*cursor) {
    char* end = nullptr;
    float value = std::strtof(cursor, &end);
    if (end == cursor) {
      ++cursor;  // separators: spaces, commas
      continue;
    }
    numbers.push_back(value);
    cursor = end;
  }
  return numbers;
}

// A plain length ("64", "64px"); percentages and other units give nothing.
std::optional<float> ReadLength(std::string_view text) {
  // The copy gives strtof the terminating null that a string_view does not promise.
  std::string copy(text);
  char* end = nullptr;
  float value = std::strtof(copy.c_str(), &end);
  if (end == copy.c_str() || value <= 0) return std::nullopt;
  std::string_view unit(end);
  if (!unit.empty() && unit != "px") return std::nullopt;
  return value;
}

}  // namespace

std::optional<SvgSize> ReadSvgSize(std::string_view svg) {
  auto root = FindRootTag(svg);
  if (!root) return std::nullopt;
  std::string_view tag = svg.substr(root->begin, root->end - root->begin);
  if (auto viewBox = FindAttribute(tag, "viewBox")) {
    auto numbers = ReadNumbers(viewBox->value);
    // A viewBox is min-x, min-y, width and height, so "0 0 24 12" means 24 x 12. An unusable one
    // falls through to width and height.
    if (numbers.size() == 4 && numbers[2] > 0 && numbers[3] > 0) return SvgSize{numbers[2], numbers[3]};
  }
  auto width = FindAttribute(tag, "width");
  auto height = FindAttribute(tag, "height");
  if (!width || !height) return std::nullopt;
  auto w = ReadLength(width->value);
  auto h = ReadLength(height->value);
  if (!w || !h) return std::nullopt;
  return SvgSize{*w, *h};
}

std::optional<std::string> SvgWithPixelSize(std::string_view svg, int width, int height) {
  auto root = FindRootTag(svg);
  auto size = ReadSvgSize(svg);
  if (!root || !size || width <= 0 || height <= 0) return std::nullopt;
  std::string tag(svg.substr(root->begin, root->end - root->begin));
  // The tag was cut before its ">", so a self-closing one ends in "/". It comes off here and goes
  // back last, to keep the new attributes in front of it.
  bool selfClosing = !tag.empty() && tag.back() == '/';
  if (selfClosing) tag.pop_back();
  bool hasViewBox = false;
  if (auto viewBox = FindAttribute(tag, "viewBox")) hasViewBox = ReadNumbers(viewBox->value).size() == 4;
  // Drop the old size attributes, back to front so indices stay valid.
  for (std::string_view name : {"height", "width"}) {
    if (auto attribute = FindAttribute(tag, name))
      tag.erase(attribute->begin, attribute->end - attribute->begin);
  }
  // A 24 x 24 drawing without a viewBox gets "0 0 24 24", so at 48 pixels it is scaled up and not
  // just given a larger canvas.
  if (!hasViewBox) tag += fmt::format(" viewBox=\"0 0 {} {}\"", size->width, size->height);
  tag += fmt::format(" width=\"{}\" height=\"{}\"", width, height);
  if (selfClosing) tag += '/';
  std::string result(svg.substr(0, root->begin));
  result += tag;
  // root->end is the index of ">", so the closing bracket comes back with the rest of the text.
  result += svg.substr(root->end);
  return result;
}

}  // namespace frontend::sdl
