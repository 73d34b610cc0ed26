/*
 * Lays a text out in a box and answers where its ink, links and carets are. Set shapes the text if
 * it must, looks for a shrink factor, wraps the letters into rows, cuts what overflows and places
 * the rows as lines, glyphs, cells and underlines, which the queries then read. Rows are measured
 * at the unshrunk size, and the shrink is applied when they are placed. Heights grow upwards, so
 * each baseline lies below the one before.
 */
#include "engine/text/TextLayout.h"

#include <ranges>

#include "engine/text/FontFace.h"

namespace engine {
namespace {

using Break = ShapedText::Break;

// In ems, and the same for every font, so that a fallback does not push lines apart and capitals
// sit in the middle of a button.
constexpr float Ascent = 0.99f, Descent = 0.26f, LineHeight = Ascent + Descent;
constexpr float UnderlineDrop = 0.18f, UnderlineThickness = 0.06f;
// What thickening and smoothing may add to the ink.
constexpr float InkMargin = 0.05f;

constexpr char32_t Ellipsis = U'…';
// Lets a text fit a box of its own preferred size in spite of rounding.
constexpr float Slack = 1.0005f;
constexpr int ShrinkSteps = 8;

// How much of the spare room lies to the left, and above.
Vec2 SharesOf(TextAlignment alignment) {
  // Relies on the alignments being numbered row by row from the top left: 5 gives (1, 0.5), the
  // right edge at middle height.
  int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) / 2.f;
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromCorners(min(a.Min(), b.Min()), max(a.Max(), b.Max()));
}

// Must compare each style field that shaping reads, or a change to it would leave old glyphs in
// place.
bool ShapesAlike(const TextStyle& a, const TextStyle& b) {
  return a.font == b.font && a.size == b.size && a.bold == b.bold && a.tags == b.tags;
}

GlyphShape EllipsisOf(const Font& font, bool bold) {
  const FontFace& face = font.FaceFor(Ellipsis, bold);
  return {&face, face.GlyphFor(Ellipsis)};
}

}  // namespace

bool TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
  // Placing leaves at least one line even for an empty text, so having none means that nothing has
  // been laid out yet.
  bool isShaped = !_lines.empty() && text == _text && ShapesAlike(style, _style);
  if (isShaped && style == _style && box == _box) return false;

  if (!isShaped) {
    _shaped = ShapedText(text, style);
    _text = text;
  }
  _style = style;
  _box = box;
  // Wrap reads the style, so this has to follow its assignment. An endless width leaves just the
  // forced breaks.
  if (!isShaped) _preferredWidth = std::ranges::max(Wrap(INFINITY), {}, &Row::width).width;

  _shrink = FindShrink();
  // The box is enlarged instead of the text being shaped smaller: at a shrink of 0.5, a box 100
  // wide wraps as if it were 200 wide.
  std::vector<Row> rows = Wrap(_box.width / _shrink);
  if (_style.overflow != TextOverflow::Show) CutOverflow(rows);
  Place(rows);
  return true;
}

std::vector<TextLayout::Row> TextLayout::Wrap(float width) const {
  const auto& letters = _shaped.letters;
  const int count = letters.size();
  // A width of zero or less means no limit.
  const float limit = _style.wrap && width > 0 ? width * Slack : INFINITY;

  std::vector<Row> rows;
  for (int start = 0; start < count; start = rows.back().end) {
    Row row{start, start, start};
    std::optional<Row> atLastBreak;
    float pen = 0;
    for (int i = start; i < count; ++i) {
      const ShapedText::Letter& letter = letters[i];
      pen += letter.advance;
      if (!letter.isBlank) {
        // Blanks may pass the limit, and characters without an advance stay with their cluster.
        // Each row takes some ink before it can end here, so even a box narrower than one letter
        // makes progress. With letters and spaces 10 wide and a limit of 45, "ab cde" overflows at
        // "d" and goes back to the break before "c", leaving a width of 20.
        if (pen > limit && letter.advance > 0 && row.inkEnd > start) {
          row.splitsWord = true;
          // The row saved at the last break still has splitsWord false, so the flag survives only
          // where there was no break to return to.
          row = atLastBreak.value_or(row);
          break;
        }
        row.inkEnd = i + 1;
        row.width = pen;
      }
      row.end = i + 1;
      row.size = std::max(row.size, _shaped.formats[i].size);
      if (letter.after == Break::Forced) break;
      if (letter.after == Break::Allowed && row.inkEnd > start) atLastBreak = row;
    }
    rows.push_back(row);
  }
  // Gives the caret a line to stand on in an empty text, or after a final line end.
  if (count == 0 || letters.back().after == Break::Forced) {
    rows.push_back({count, count, count, 0, _style.size});
  }
  return rows;
}

float TextLayout::HeightOf(std::span<const Row> rows) const {
  float height = rows.front().size * LineHeight;
  for (size_t i = 1; i < rows.size(); ++i) {
    float step = (rows[i - 1].size * Descent + rows[i].size * Ascent) * _style.lineSpacing;
    // Swaps the descent of the previous row for this one's, so that the height reaches the bottom
    // of the last row. Sizes 10 and 20 at a spacing of 1 give 12.5 + 22.4 + 2.6 = 37.5. The steps
    // must agree with the baselines in Place.
    height += step + (rows[i].size - rows[i - 1].size) * Descent;
  }
  return height;
}

float TextLayout::PreferredHeight(float width) const { return HeightOf(Wrap(width)); }

bool TextLayout::Fits(float shrink) const {
  Vec2 room = _box.Size() / shrink;
  std::vector<Row> rows = Wrap(room.x);
  // A split word counts as not fitting, so the text shrinks before a word is broken. The widths
  // still matter when wrapping is off or a single letter is wider than the box.
  return HeightOf(rows) <= room.y * Slack && std::ranges::none_of(rows, [&](const Row& row) {
           return row.splitsWord || row.width > room.x * Slack;
         });
}

float TextLayout::FindShrink() const {
  if (_style.minSize <= 0 || _style.minSize >= _style.size || Fits(1)) return 1;
  // Halves the range between a size taken to fit and one that does not. The result is the largest
  // share that passed, or the minimum size if none did: for sizes 20 to 40 it starts at 0.5 and
  // tries 0.75 first.
  float fitting = _style.minSize / _style.size, tooLarge = 1;
  for (int step = 0; step < ShrinkSteps; ++step) {
    float middle = (fitting + tooLarge) / 2;
    (Fits(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

void TextLayout::CutOverflow(std::vector<Row>& rows) const {
  Vec2 room = _box.Size() / _shrink * Slack;
  // The first row stays even if it is too tall for the box.
  size_t kept = 1;
  while (kept < rows.size() && HeightOf(std::span(rows).first(kept + 1)) <= room.y) ++kept;
  // The empty row after a final line end holds no text, so losing it calls for no ellipsis.
  bool dropsText = kept < rows.size() && rows[kept].start < std::ssize(_shaped.letters);
  rows.resize(kept);

  GlyphShape dots = EllipsisOf(*_shaped.font, _style.bold);
  for (Row& row : rows) {
    bool isCut = row.width > room.x || (dropsText && &row == &rows.back());
    if (!isCut || row.start == row.end) continue;
    row.hasEllipsis = _style.overflow == TextOverflow::Ellipsis;
    if (row.hasEllipsis) row.width += dots.face->Advance(dots.index) * row.size;
    // The dots are already counted in the width. In a room of 100, a row of 98 with dots of 10
    // makes 108, and two letters of 6 must go. Blanks go as well, so that the dots follow a letter
    // directly.
    while (row.inkEnd > row.start &&
           (row.width > room.x || _shaped.letters[row.inkEnd - 1].isBlank)) {
      row.width -= _shaped.letters[--row.inkEnd].advance;
    }
  }
}

void TextLayout::Place(std::span<const Row> rows) {
  _glyphs.clear();
  _lines.clear();
  _underlines.clear();
  _cells.assign(_shaped.letters.size(), {});
  _isEdited = false;

  Vec2 shares = SharesOf(_style.alignment);
  // If the text is taller than the box, the spare room is negative and the text sticks out by the
  // same shares.
  float top = _box.Max().y - (_box.height - HeightOf(rows) * _shrink) * shares.y;
  float baseline = top, previousSize = 0;
  for (const Row& row : rows) {
    float size = row.size * _shrink, width = row.width * _shrink;
    // The line spacing applies between lines, not above the first, where the previous size is 0.
    baseline -=
        (previousSize * Descent + size * Ascent) * (_lines.empty() ? 1 : _style.lineSpacing);
    previousSize = size;
    Rect area{_box.x + (_box.width - width) * shares.x, baseline - size * Descent, width,
              size * LineHeight};
    _area = _lines.empty() ? area : Union(_area, area);
    // Must come before PlaceLine, since AddGlyph takes the last line's index for its glyphs.
    _lines.push_back({row.start, row.end, baseline, area});
    PlaceLine(row, _lines.back());
  }
  _ink = MeasureInk();
}

// A paragraph's glyphs stand in the order they are seen in, and so does any stretch of its
// characters that is picked out of them.
void TextLayout::PlaceLine(const Row& row, const TextLine& line) {
  const auto& letters = _shaped.letters;
  // Finds the stretch of glyphs that covers the row. In mixed directions it may also contain
  // glyphs of other rows, which the loop below passes over. A row without glyphs leaves the
  // stretch empty.
  int first = _shaped.glyphs.size(), end = 0;
  for (int i = row.start; i < row.inkEnd; ++i) {
    if (letters[i].glyphCount == 0) continue;
    first = std::min(first, letters[i].firstGlyph);
    end = std::max(end, letters[i].firstGlyph + letters[i].glyphCount);
  }

  // An empty last row starts past the end of the letters, so the range is checked first.
  bool backwards = row.start < row.end && letters[row.start].inRightToLeftParagraph;
  float pen = line.area.x;
  auto addEllipsis = [&] {
    GlyphShape dots = EllipsisOf(*_shaped.font, _style.bold);
    // The dots take the color and word of the last character kept, or of the row's first if all
    // were cut.
    AddGlyph(dots, std::max(row.start, row.inkEnd - 1), {pen, line.baseline}, row.size * _shrink);
    pen += dots.face->Advance(dots.index) * row.size * _shrink;
  };
  // Where reading goes from right to left, the text ends on the left, so the dots come before the
  // other glyphs.
  if (row.hasEllipsis && backwards) addEllipsis();
  for (int i = first; i < end; ++i) {
    const ShapedText::Glyph& glyph = _shaped.glyphs[i];
    if (glyph.character < row.start || glyph.character >= row.inkEnd) continue;
    const ShapedText::Letter& letter = letters[glyph.character];
    float size = _shaped.formats[glyph.character].size * _shrink;
    if (i == letter.firstGlyph) {
      _cells[glyph.character] = {pen, pen + letter.advance * _shrink};
      Underscore(glyph.character, line.baseline, size);
    }
    AddGlyph(glyph.shape, glyph.character, Vec2(pen, line.baseline) + glyph.offset * _shrink, size);
    pen += glyph.advance * _shrink;
  }
  if (row.hasEllipsis && !backwards) addEllipsis();

  // Every character of a cluster gets the cell of the whole cluster, handed on from its first
  // character, so the order matters.
  for (int i = row.start + 1; i < row.inkEnd; ++i) {
    if (letters[i].glyphCount == 0) _cells[i] = _cells[i - 1];
  }
  // The blanks at its end hang over the edge.
  float edge = backwards ? line.area.x : pen;
  // Letters cut from the row are in this range too, and get cells beyond the edge like the blanks.
  for (int i = row.inkEnd; i < row.end; ++i) {
    float next = edge + letters[i].advance * (backwards ? -_shrink : _shrink);
    _cells[i] = {std::min(edge, next), std::max(edge, next)};
    edge = next;
  }
}

void TextLayout::Underscore(int character, float baseline, float size) {
  if (!_shaped.formats[character].underlined) return;
  const Cell& cell = _cells[character];
  _underlines.push_back({{cell.left, baseline - size * UnderlineDrop, cell.right - cell.left,
                          size * UnderlineThickness},
                         character});
}

void TextLayout::AddGlyph(GlyphShape shape, int character, Vec2 origin, float size) {
  Rect ink = shape.face->Ink(shape.index);
  // Spaces have no ink and get no glyph here, so indices into _glyphs differ from those into the
  // shaped glyphs.
  if (ink.width <= 0 || ink.height <= 0) return;
  Vec2 min = origin + ink.Min() * size, max = origin + ink.Max() * size;
  int word = _shaped.letters[character].word;
  _glyphs.push_back({{Vec3(min, 0), Vec3(min.x, max.y, 0), Vec3(max, 0), Vec3(max.x, min.y, 0)},
                     _shaped.formats[character].color,
                     character,
                     static_cast<int>(_lines.size()) - 1,
                     word,
                     origin,
                     {word, 0},
                     shape,
                     size});
}

std::span<TextGlyph> TextLayout::EditGlyphs() {
  // Until the next Place, Draw no longer aligns the glyphs to pixels, and InkArea measures them
  // afresh at each call.
  _isEdited = true;
  return _glyphs;
}

Rect TextLayout::MeasureInk() const {
  Rect ink = _area;
  for (const TextGlyph& glyph : _glyphs) {
    for (Vec3 corner : glyph.corners) ink = Union(ink, {corner.x, corner.y});
  }
  return ink;
}

Rect TextLayout::InkArea(const TextLook& look) const {
  Rect ink = _isEdited ? MeasureInk() : _ink;
  Vec2 margin = (abs(look.shadow) + look.outline + InkMargin) * FittedSize();
  return Rect::FromCorners(ink.Min() - margin, ink.Max() + margin);
}

int TextLayout::LinkAt(Vec2 point) const {
  for (const TextLine& line : _lines) {
    if (!line.area.Contains(point)) continue;
    for (int i = line.start; i < line.end; ++i) {
      int link = _shaped.formats[i].link;
      // The right edge is left out, so a point between two neighboring cells belongs to one of
      // them.
      if (link >= 0 && point.x >= _cells[i].left && point.x < _cells[i].right) return link;
    }
  }
  return -1;
}

float TextLayout::CaretX(const TextLine& line, int character) const {
  const auto& letters = _shaped.letters;
  if (character < line.end && letters[character].glyphCount > 0) {
    // The caret stands at the front of a character, which is its right side when it reads from
    // right to left.
    return letters[character].isRightToLeft ? _cells[character].right : _cells[character].left;
  }
  // The character before belongs to another line, or does not exist.
  if (character == line.start) return line.area.x;
  // Without glyphs of its own, as at a line end, the position is the back of the character before:
  // in "ab\n", caret 2 stands to the right of "b".
  const Cell& previous = _cells[character - 1];
  return letters[character - 1].isRightToLeft ? previous.left : previous.right;
}

Rect TextLayout::Caret(int character) const {
  if (_lines.empty()) return {};
  character = Clamp(character, 0, _lines.back().end);
  // A position where one line ends and the next starts belongs to the later line. The first line
  // starts at 0 and the position is not negative, so there is always a line to step back to.
  const TextLine& line = *--std::ranges::upper_bound(_lines, character, {}, &TextLine::start);
  return {CaretX(line, character), line.area.y, 0, line.area.height};
}

int TextLayout::CaretAt(Vec2 point) const {
  if (_lines.empty()) return 0;
  const TextLine& line = *std::ranges::min_element(
      _lines, {}, [&](const TextLine& each) { return std::abs(each.area.Center().y - point.y); });
  // The end of any other line is the start of the next.
  int last = &line == &_lines.back() ? line.end : line.end - 1;
  return std::ranges::min(std::views::iota(line.start, last + 1), {}, [&](int character) {
    // Carets do not stop within a cluster. The last position is exempt, because a line end has no
    // glyphs either but must stay reachable.
    bool insideCluster = character < last && _shaped.letters[character].glyphCount == 0;
    return insideCluster ? INFINITY : std::abs(CaretX(line, character) - point.x);
  });
}

}  // namespace engine
