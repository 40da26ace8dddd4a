/*
 * Turns a string into letters with a size and colour each, then places them in a rectangle.
 * `ToLetters` reads the markup and `LayOutText` does the rest: it measures each letter once,
 * breaks rows, and tries again with a smaller factor until the rows fit or the limit is passed.
 * The measured widths are never shrunk themselves; the factor is applied when rows are compared
 * with the room and when letters are placed. Up is positive, so rows start at `area.max.y` and go
 * down.
 */
#include "engine/render/text_layout.h"

#include <charconv>
#include <optional>

#include "engine/core/text.h"

namespace engine {

namespace {

// As shares of the font size.
constexpr float kLineHeight = 1.2f;
// From the top of a row down to its baseline. At size 10 a row is 12 high and its baseline lies
// 9.6 below the top, which leaves 2.4 for descenders.
constexpr float kBaseline = 0.96f;

constexpr float kShrinkStep = 0.94f;
// Tested after a pass has failed to fit, so the last factor tried is just below it: 0.94 to the
// 13th power, about 0.447.
constexpr float kSmallestShrink = 0.45f;

std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
  uint32_t value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // `from_chars` stops quietly at the first character it cannot use, so "12px" is refused only by
  // comparing `end`. Empty and overflowing input comes back as an error.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view name) {
  if (name == "red") return Color{1, 0, 0};
  if (name == "yellow") return Color{1, 0.92156863f, 0.015686275f};
  if (name.size() != 7 || name[0] != '#') return std::nullopt;
  const auto hex = ParseNumber(name.substr(1), 16);
  return hex ? std::optional(Rgb(*hex)) : std::nullopt;
}

// The styles in force, innermost last. The first entry of each stack is the text's own style and
// is never popped, so `back()` always exists. Colours and sizes close independently and need not
// nest.
struct Markup {
  std::vector<Color> colors;
  std::vector<float> sizes;

  // False for something that only looks like a tag.
  bool Apply(std::string_view tag) {
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    if (tag.starts_with("color=")) return Open(colors, ParseColor(tag.substr(6)));
    if (tag.starts_with("size=")) return Open(sizes, ParseNumber(tag.substr(5), 10));
    return false;
  }

  static bool Open(auto& stack, const auto& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  static bool Close(auto& stack) {
    if (stack.size() > 1) stack.pop_back();
    return true;
  }
};

struct Row {
  size_t begin;
  size_t end;
  float width;
  float size;
};

std::vector<Row> BreakRows(const std::vector<Letter>& letters, const std::vector<float>& widths,
                           float room) {
  std::vector<Row> rows;
  for (size_t begin = 0; begin < letters.size();) {
    Row row{begin, begin, 0, letters[begin].size};
    std::optional<Row> beforeLastBlank;
    for (; row.end < letters.size() && letters[row.end].character != U'\n'; ++row.end) {
      // Saved before the blank is counted, so going back to it also takes the blank and the word
      // after it out of the width and size. With widths of 1 and room for 4, "ab cd" overflows at
      // "d" and falls back to "ab", width 2.
      if (letters[row.end].character == U' ') beforeLastBlank = row;
      // The first letter is taken even when it is wider than the room, or a row could end where it
      // began and the outer loop would never finish.
      if (row.width + widths[row.end] > room && row.end > begin) {
        row = beforeLastBlank.value_or(row);
        break;
      }
      row.width += widths[row.end];
      row.size = std::max(row.size, letters[row.end].size);
    }
    rows.push_back(row);
    // The blank or newline that ended the row is skipped, while a word cut in the middle goes on
    // with the letter that did not fit.
    const bool atBreak = row.end < letters.size() && letters[row.end].character <= U' ';
    begin = row.end + atBreak;
  }
  return rows;
}

Vec2 SizeOf(const std::vector<Row>& rows) {
  Vec2 size;
  for (const Row& row : rows) size = {std::max(size.x, row.width), size.y + row.size * kLineHeight};
  return size;
}

float Slack(Align align, float room) {
  return align == Align::Start ? 0 : align == Align::End ? room : room / 2;
}

}  // namespace

std::vector<Letter> ToLetters(std::string_view text, const TextStyle& style) {
  const std::u32string characters = DecodeUtf8(text);
  Markup markup{{style.color}, {style.size}};
  std::vector<Letter> letters;
  for (size_t i = 0; i < characters.size(); ++i) {
    // An unknown tag gives up only its "<" as a letter and reading goes on right behind it, so in
    // "<<size=9>" the second "<" still opens a size.
    const size_t end = style.rich && characters[i] == U'<' ? characters.find(U'>', i) : text.npos;
    if (end != text.npos && markup.Apply(EncodeUtf8(characters.substr(i + 1, end - i - 1)))) {
      i = end;
    } else {
      letters.push_back({characters[i], markup.sizes.back(), markup.colors.back()});
    }
  }
  return letters;
}

void LayOutText(std::vector<Letter>& letters, const TextStyle& style, const Rect& area,
                const Advance& advance) {
  std::vector<float> widths;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t next = i + 1 < letters.size() ? letters[i + 1].character : 0;
    widths.push_back(advance(letters[i].character, next) * letters[i].size);
  }

  const Vec2 room = area.Size();
  // An area without width is a point to align to: nothing is wrapped, shrunk or cut, and the
  // negative spare width moves centred text half its width to the left.
  const bool bounded = room.x > 0;
  float shrink = 1;
  std::vector<Row> rows;
  for (;; shrink *= kShrinkStep) {
    // Dividing the room has the same effect as shrinking each width: at a factor of 0.5, a room of
    // 100 takes 200 unshrunk units. Without wrapping, only newlines break rows.
    rows = BreakRows(letters, widths, bounded && style.wrap ? room.x / shrink : INFINITY);
    const Vec2 size = SizeOf(rows) * shrink;
    // A line's own leading may stick out above and below.
    const float leading = style.size * shrink * (kLineHeight - 1);
    const bool fits = size.x <= room.x && size.y - leading <= room.y;
    if (!bounded || fits || shrink < kSmallestShrink) break;
  }

  std::vector<Letter> placed;
  const float spareHeight = room.y - SizeOf(rows).y * shrink;
  // Text too tall by more than one line's size starts at the top and loses its last rows. A
  // smaller excess keeps its alignment and is not cut by height.
  const bool overflows = bounded && spareHeight < -style.size * shrink;
  float top = area.max.y - (overflows ? 0 : Slack(style.verticalAlign, spareHeight));
  for (const Row& row : rows) {
    const float spareWidth = room.x - row.width * shrink;
    Vec2 pen{area.min.x + Slack(style.align, bounded ? std::max(spareWidth, 0.f) : spareWidth),
             top - row.size * shrink * kBaseline};
    if (overflows && pen.y < area.min.y) break;
    for (size_t i = row.begin; i < row.end; ++i) {
      // The extra unit keeps rounding from costing a row its last letter.
      if (bounded && pen.x + widths[i] * shrink > area.max.x + 1) break;
      placed.push_back({letters[i].character, letters[i].size * shrink, letters[i].color, pen});
      pen.x += widths[i] * shrink;
    }
    top -= row.size * shrink * kLineHeight;
  }
  letters = std::move(placed);
}

}  // namespace engine
