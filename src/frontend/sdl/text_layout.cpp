/*
 * Lays out and draws text that may mix scripts and directions. LayOutText decodes the text, gives
 * each character a font face, splits it at newlines, finds the reading direction, breaks lines and
 * places the runs from left to right. RenderLayout and BlendLayout then draw those runs, and need
 * the same bold and size step, because the positions were measured with them. A font keeps its
 * last direction and script, so Prepared sets both before a run is measured or drawn.
 */
#include "frontend/sdl/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <initializer_list>
#include <set>

#include "engine/debug.h"
#include "frontend/sdl/text_cache.h"

namespace frontend::sdl {

namespace {

using Face = std::optional<FallbackFace>;

// Turns UTF-8 into code points; a byte that starts no complete sequence becomes U+FFFD. Bytes C3
// A9 give 3 from the first, then 3 << 6 | 0x29, which is U+00E9.
std::vector<uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<uint32_t> points;
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    int length = byte < 0x80           ? 1
                 : (byte >> 5) == 0x6  ? 2
                 : (byte >> 4) == 0xE  ? 3
                 : (byte >> 3) == 0x1E ? 4
                                       : 0;
    uint32_t point = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
    // Checked before the following bytes are read, so a sequence cut off by the end of the text is
    // not read past it.
    bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(valid ? point : 0xFFFD);
    // Only one byte is skipped after a bad one, so a good character right behind it is still
    // decoded.
    i += valid ? static_cast<size_t>(length) : 1;
  }
  return points;
}

// The reverse of DecodeUtf8, choosing the shortest form that holds the point: U+00E9 becomes C3
// A9.
void AppendUtf8(std::string& text, uint32_t point) {
  if (point < 0x80) {
    text.push_back(static_cast<char>(point));
  } else if (point < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (point >> 6)));
    text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else if (point < 0x10000) {
    text.push_back(static_cast<char>(0xE0 | (point >> 12)));
    text.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (point >> 18)));
    text.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

bool IsArabic(uint32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}
bool IsKana(uint32_t c) {
  return c >= 0x3040 && c <= 0x30FF;
}
bool IsHangul(uint32_t c) {
  return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
// Hangul counts as CJK when a face is chosen, but MayBreakBefore treats it apart.
bool IsCjk(uint32_t c) {
  return IsKana(c) || IsHangul(c) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
bool IsCyrillic(uint32_t c) {
  return c >= 0x0400 && c <= 0x052F;
}
// Spaces, digits and punctuation: drawn in the face of what they stand beside.
bool IsCommon(uint32_t c) {
  // Setting bit 0x20 folds upper case onto lower, so one range test leaves out both "A" and "a".
  return (c < 0x80 && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z')) || (c >= 0x2000 && c <= 0x206F) || c == 0xA0;
}
// CJK punctuation that may not begin a line.
bool ClosesCjk(uint32_t c) {
  return c == 0x3001 || c == 0x3002 || c == 0x300D || c == 0x300F || c == 0xFF01 || c == 0xFF1F ||
         c == 0xFF0C || c == 0x30FC || c == 0x2026;
}

// Bundles what is needed to fetch a font. An empty face stands for the main font, a set one for
// that fallback.
struct Styled {
  FontCache& fonts;
  bool bold;
  int step;
  TTF_Font* Font(const Face& face, int outline = 0) const {
    return face ? fonts.Get(*face, bold, step, outline) : fonts.Get(bold, step, outline);
  }
};

// The face each character is drawn in, and the characters no face has.
std::vector<Face> ChooseFaces(const Styled& style, const std::vector<uint32_t>& points,
                              std::vector<uint32_t>& missing) {
  // Chinese, Japanese and Korean share many code points, so one face is settled for the whole
  // text: any kana picks Japanese, otherwise any Hangul picks Korean, otherwise Chinese.
  FallbackFace cjk = FallbackFace::Chinese;
  if (std::any_of(points.begin(), points.end(), IsKana))
    cjk = FallbackFace::Japanese;
  else if (std::any_of(points.begin(), points.end(), IsHangul))
    cjk = FallbackFace::Korean;
  auto has = [&style](const Face& face, uint32_t c) {
    TTF_Font* font = style.Font(face);
    return font && TTF_GlyphIsProvided32(font, c);
  };
  std::vector<Face> faces;
  Face previous;
  for (uint32_t c : points) {
    Face wanted = IsArabic(c) ? Face(FallbackFace::Arabic) : IsCjk(c) ? Face(cjk) : Face();
    // A space or digit after an Arabic word stays in the Arabic face if that face has it, so the
    // run is not cut at every space.
    if (IsCommon(c) && has(previous, c)) wanted = previous;
    // A newline only separates paragraphs and is not drawn, so it is neither looked up nor
    // reported.
    if (c != '\n' && !has(wanted, c)) {
      Face found = wanted;
      bool any = false;
      for (Face other : {Face(), Face(FallbackFace::Arabic), Face(cjk), Face(FallbackFace::Japanese)}) {
        if (has(other, c)) {
          found = other;
          any = true;
          break;
        }
      }
      // The character keeps its wanted face, and is listed once for each time it occurs.
      if (!any) missing.push_back(c);
      wanted = found;
    }
    faces.push_back(wanted);
    previous = wanted;
  }
  return faces;
}

// Bidirectional embedding levels of one paragraph; its direction follows its first strong letter.
std::vector<FriBidiLevel> Levels(const std::vector<uint32_t>& points) {
  auto length = static_cast<FriBidiStrIndex>(points.size());
  std::vector<FriBidiLevel> levels(points.size(), 0);
  if (points.empty()) return levels;
  std::vector<FriBidiCharType> types(points.size());
  std::vector<FriBidiBracketType> brackets(points.size());
  fribidi_get_bidi_types(points.data(), length, types.data());
  fribidi_get_bracket_types(points.data(), length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  // Zero means failure here; level 0 throughout then treats the paragraph as plain left-to-right
  // text.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()))
    std::fill(levels.begin(), levels.end(), 0);
  return levels;
}

// The three vectors run in parallel, one entry per character, so a range [from, to) means the same
// in each.
struct Paragraph {
  std::vector<uint32_t> points;
  std::vector<Face> faces;
  std::vector<FriBidiLevel> levels;
};

// One tag covers the whole run: a single Cyrillic letter makes a main-face run "Cyrl". An
// Arabic-face run with no Arabic characters, such as digits alone, is "Zyyy", the tag for common
// characters.
const char* ScriptOf(const Paragraph& p, size_t from, size_t to, const Face& face) {
  if (face == Face(FallbackFace::Arabic)) {
    bool letters = std::any_of(p.points.begin() + static_cast<ptrdiff_t>(from),
                               p.points.begin() + static_cast<ptrdiff_t>(to), IsArabic);
    return letters ? "Arab" : "Zyyy";
  }
  if (face) return "Hani";
  bool cyrillic = std::any_of(p.points.begin() + static_cast<ptrdiff_t>(from),
                              p.points.begin() + static_cast<ptrdiff_t>(to), IsCyrillic);
  return cyrillic ? "Cyrl" : "Latn";
}

// Points the font at the run's direction and script, which its shaping follows.
TTF_Font* Prepared(const Styled& style, const TextRun& run, int outline) {
  TTF_Font* font = style.Font(run.face, outline);
  if (!font) return nullptr;
  // Without this, a Latin run drawn after an Arabic one in the same font would be shaped from
  // right to left.
  TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, run.script);
  return font;
}

// Measured without an outline, so the outline and the fill share the same run positions. A run
// without a font has width 0.
int RunWidth(const Styled& style, const TextRun& run) {
  TTF_Font* font = Prepared(style, run, 0);
  int w = 0, h = 0;
  if (font && !run.text.empty()) TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
  return w;
}

// The runs of [from, to): pieces of one face and one level, in logical order.
std::vector<std::pair<TextRun, int>> LogicalRuns(const Styled& style, const Paragraph& p, size_t from,
                                                 size_t to) {
  std::vector<std::pair<TextRun, int>> runs;
  for (size_t start = from; start < to;) {
    size_t end = start + 1;
    while (end < to && p.faces[end] == p.faces[start] && p.levels[end] == p.levels[start]) ++end;
    TextRun run;
    for (size_t k = start; k < end; ++k) AppendUtf8(run.text, p.points[k]);
    run.face = p.faces[start];
    // Odd levels read from right to left. The run's text stays in logical order and the font's
    // shaping turns it round.
    run.rightToLeft = (p.levels[start] & 1) != 0;
    run.script = ScriptOf(p, start, end, run.face);
    run.width = RunWidth(style, run);
    runs.emplace_back(std::move(run), p.levels[start]);
    start = end;
  }
  return runs;
}

// Trailing spaces do not count, so the space after a word cannot push that word to the next line.
// Whole runs are measured because shaping and kerning make a width differ from the sum of its
// characters.
int Width(const Styled& style, const Paragraph& p, size_t from, size_t to) {
  while (to > from && p.points[to - 1] == ' ') --to;
  int width = 0;
  for (const auto& [run, level] : LogicalRuns(style, p, from, to)) width += run.width;
  return width;
}

// Where a line may end: after a space, and on either side of a CJK character.
bool MayBreakBefore(const Paragraph& p, size_t at) {
  if (at == 0 || at >= p.points.size()) return false;
  uint32_t before = p.points[at - 1], here = p.points[at];
  // Within several spaces the break comes only after the last, so a wrapped line does not begin
  // with one.
  if (before == ' ') return here != ' ';
  if (ClosesCjk(here)) return false;
  // Two Hangul syllables are not parted, so Korean words break at spaces as Latin ones do.
  return (IsCjk(before) && !IsHangul(before)) || (IsCjk(here) && !IsHangul(here));
}

// Fills each line greedily and returns index ranges. An empty paragraph still yields one empty
// range, which keeps a blank line's height.
std::vector<std::pair<size_t, size_t>> BreakLines(const Styled& style, const Paragraph& p, int wrapPixels) {
  std::vector<std::pair<size_t, size_t>> lines;
  size_t start = 0, lastBreak = 0;
  for (size_t at = 1; at <= p.points.size(); ++at) {
    if (at < p.points.size() && !MayBreakBefore(p, at)) continue;
    // With a wrap at 100 and words ending at 40, 90 and 130, the third overflows and the line ends
    // after the second. Requiring lastBreak > start leaves a single piece wider than the wrap
    // whole, to stick out of its line.
    if (wrapPixels > 0 && lastBreak > start && Width(style, p, start, at) > wrapPixels) {
      lines.emplace_back(start, lastBreak);
      start = lastBreak;
    }
    lastBreak = at;
  }
  lines.emplace_back(start, p.points.size());
  return lines;
}

TextLine LayOutLine(const Styled& style, const Paragraph& p, size_t from, size_t to) {
  while (to > from && p.points[to - 1] == ' ') --to;
  std::vector<std::pair<TextRun, int>> runs = LogicalRuns(style, p, from, to);
  // Reverses every stretch of runs at each level from the highest down to the lowest odd one.
  int highest = 0, lowestOdd = 255;
  for (const auto& [run, level] : runs) {
    highest = std::max(highest, level);
    if (level & 1) lowestOdd = std::min(lowestOdd, level);
  }
  // Runs A B C D E at levels 0 1 2 1 0 turn C alone at level 2, then B C D at level 1, giving A D
  // C B E. With no odd level lowestOdd stays 255 and nothing moves.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].second < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && runs[j].second >= level) ++j;
      std::reverse(runs.begin() + static_cast<ptrdiff_t>(i), runs.begin() + static_cast<ptrdiff_t>(j));
      i = j;
    }
  }
  // Lines follow one another at the main face's spacing, every face on the main face's baseline.
  TextLine line;
  TTF_Font* main = style.Font(Face());
  // Without a main font, the first run's face sets the spacing; without either, the line has no
  // height.
  TTF_Font* first = main ? main : runs.empty() ? nullptr : style.Font(runs.front().first.face);
  line.ascent = first ? TTF_FontAscent(first) : 0;
  // SDL_ttf gives the descent as a negative number below the baseline, hence the sign.
  int descent = first ? -TTF_FontDescent(first) : 0;
  line.nominalHeight = first ? TTF_FontLineSkip(first) : 0;
  for (auto& [run, level] : runs) {
    if (TTF_Font* font = style.Font(run.face)) {
      // How far a face goes beyond the main one, above or below: ascents of 36 and 30 give 6.
      line.overreach =
          std::max({line.overreach, TTF_FontAscent(font) - line.ascent, -TTF_FontDescent(font) - descent});
    }
    // The runs are in visual order by now, so the width so far is where the next one starts.
    run.x = line.width;
    line.width += run.width;
    line.runs.push_back(std::move(run));
  }
  line.height = line.nominalHeight;
  return line;
}

// In a layout 200 wide, a line of 150 starts at 0, 50 or 25 for left, right and centre.
int AlignedX(const TextLayout& layout, const TextLine& line, TextAlign align) {
  if (align == TextAlign::Left) return 0;
  if (align == TextAlign::Right) return layout.width - line.width;
  return (layout.width - line.width) / 2;
}

// Lays `source` over `target` at (x, y), both 32-bit with alpha, in straight (not premultiplied)
// colour: the tall lines of one face reach into their neighbours without wiping or darkening them.
void BlitOver(SDL_Surface* source, SDL_Surface* target, int x, int y) {
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!converted) return;
  SDL_LockSurface(converted);
  SDL_LockSurface(target);
  for (int row = 0; row < converted->h; ++row) {
    int ty = y + row;
    // Rows and columns outside the target are skipped, so a run may hang over the edge without
    // writing past the pixels.
    if (ty < 0 || ty >= target->h) continue;
    auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(converted->pixels) +
                                                 static_cast<ptrdiff_t>(row) * converted->pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                         static_cast<ptrdiff_t>(ty) * target->pitch);
    for (int col = 0; col < converted->w; ++col) {
      int tx = x + col;
      if (tx < 0 || tx >= target->w) continue;
      Uint32 s = from[col], d = to[tx];
      Uint32 sa = s >> 24, da = d >> 24;
      // Skipping clear pixels also keeps outA above zero for the division below.
      if (sa == 0) continue;
      // Half-covering 128 over an opaque 255 gives 128 + 127 = 255, so the target stays opaque.
      Uint32 outA = sa + da * (255 - sa) / 255;
      auto channel = [&](int shift) {
        Uint32 sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        // Dividing by outA brings the weighted sum back to straight colour: 255 at alpha 128 over
        // opaque 0 gives 128.
        return ((sc * sa + dc * da * (255 - sa) / 255) / outA) << shift;
      };
      to[tx] = (outA << 24) | channel(16) | channel(8) | channel(0);
    }
  }
  SDL_UnlockSurface(target);
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
}

// Draws the runs over what the target already holds. `outline` picks the outlined font, while
// `offset` shifts everything right and down, which lets a fill sit inside an outline drawn at
// offset 0.
void DrawRuns(SDL_Surface* target, const Styled& style, const TextLayout& layout, int outline, uint32_t rgba,
              int offset, TextAlign align) {
  SDL_Color color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                  static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba)};
  for (const TextLine& line : layout.lines) {
    for (const TextRun& run : line.runs) {
      TTF_Font* font = Prepared(style, run, outline);
      if (!font || run.text.empty()) continue;
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), color);
      // A run that fails is logged and left out; the others are still drawn.
      if (!surface) {
        engine::Debug::LogError(std::string("Could not render text: ") + TTF_GetError());
        continue;
      }
      // Subtracting the face's own ascent puts every face on one baseline: with a line ascent of
      // 30, a face of 36 starts 6 pixels higher, in the room LayOutText adds at the top.
      BlitOver(surface, target, AlignedX(layout, line, align) + run.x + offset,
               line.y + line.ascent - TTF_FontAscent(style.Font(run.face)) + offset);
      SDL_FreeSurface(surface);
    }
  }
}

}  // namespace

TextLayout LayOutText(FontCache& fonts, std::string_view text, bool bold, int sizeStep, int wrapPixels) {
  Styled style{fonts, bold, sizeStep};
  TextLayout layout;
  std::vector<uint32_t> all = DecodeUtf8(text);
  // Chosen before the text is split, so kana in one paragraph settles the CJK face for all of
  // them.
  std::vector<Face> faces = ChooseFaces(style, all, layout.missingGlyphs);
  size_t from = 0;
  // Runs one step past the end to close the last paragraph, which has no newline. A text ending in
  // a newline therefore gets an empty last line.
  for (size_t at = 0; at <= all.size(); ++at) {
    if (at < all.size() && all[at] != '\n') continue;
    Paragraph p;
    p.points.assign(all.begin() + static_cast<ptrdiff_t>(from), all.begin() + static_cast<ptrdiff_t>(at));
    p.faces.assign(faces.begin() + static_cast<ptrdiff_t>(from), faces.begin() + static_cast<ptrdiff_t>(at));
    // Taken for each paragraph, so an Arabic one and a Latin one each follow their own direction.
    p.levels = Levels(p.points);
    for (const auto& [start, end] : BreakLines(style, p, wrapPixels)) {
      TextLine line = LayOutLine(style, p, start, end);
      line.y = layout.nominalHeight;
      layout.nominalHeight += line.nominalHeight;
      layout.width = std::max(layout.width, line.width);
      layout.lines.push_back(std::move(line));
    }
    from = at + 1;
  }
  // Room above and below for the faces that reach past the main one, the same on both sides so
  // that the text stays centred where it is drawn.
  int overreach = 0;
  for (const TextLine& line : layout.lines) overreach = std::max(overreach, line.overreach);
  for (TextLine& line : layout.lines) line.y += overreach;
  // Two lines of 40 with an overreach of 6 give a nominal height of 80 and a full height of 92.
  layout.height = layout.nominalHeight + 2 * overreach;
  return layout;
}

// Returns a new surface that the caller must free, or null when the layout has no extent or the
// surface cannot be made. `inset` adds room on every side, `offset` says where in it the drawing
// starts.
SDL_Surface* RenderLayout(FontCache& fonts, const TextLayout& layout, bool bold, int sizeStep,
                          int outlinePixels, uint32_t rgba, int inset, int offset, TextAlign align) {
  if (layout.width <= 0 || layout.height <= 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, layout.width + 2 * inset, layout.height + 2 * inset, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // Starts fully transparent, so the first glyph laid on a pixel keeps its exact colour and alpha.
  SDL_FillRect(surface, nullptr, 0);
  DrawRuns(surface, Styled{fonts, bold, sizeStep}, layout, outlinePixels, rgba, offset, align);
  return surface;
}

// Adds to a surface that is already drawn and does not clear it. The target must be ARGB8888, as
// RenderLayout makes it, because BlitOver reads its pixels in that order.
void BlendLayout(SDL_Surface* target, FontCache& fonts, const TextLayout& layout, bool bold, int sizeStep,
                 int outlinePixels, uint32_t rgba, int offset, TextAlign align) {
  DrawRuns(target, Styled{fonts, bold, sizeStep}, layout, outlinePixels, rgba, offset, align);
}

}  // namespace frontend::sdl
