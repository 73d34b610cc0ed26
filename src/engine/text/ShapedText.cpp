/*
 * Turns the characters of a marked text into glyphs with raqm, and notes for each character what
 * line breaking and carets need. Breaks and words are found once over the whole text; directions
 * and glyphs follow paragraph by paragraph, without the characters that end the paragraphs.
 * Letters run parallel to the characters, while glyphs stand in visual order and point back to
 * their character.
 */
#include "engine/text/ShapedText.h"

#include <freetype/freetype.h>
#include <linebreak.h>
#include <raqm.h>

#include "engine/text/FontFace.h"

namespace engine {
namespace {

constexpr char32_t NonJoiner = 0x200C, Joiner = 0x200D;

bool EndsLine(char32_t c) {
  return (c >= U'\n' && c <= U'\r') || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// A no-break space, 0xA0, is not among them, so it holds a word together.
bool IsBlank(char32_t c) { return c <= U' ' || EndsLine(c) || c == 0x3000; }

// Hebrew and Arabic, without the latter's digits.
bool IsRightToLeft(char32_t c) {
  if ((c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9)) return false;
  return (c >= 0x590 && c <= 0x8FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

bool IsLetter(char32_t c) {
  if (c < 0x80) return std::isalpha(c);
  return c >= 0xC0 && !(c >= 0x2000 && c <= 0x2BFF);
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Combining marks and joiners, which must be shaped in one face with what they follow.
bool ClingsToPrevious(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || c == NonJoiner || c == Joiner;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : MarkedText(text, style),
      font(style.font ? style.font : Font::Default()),
      letters(characters.size()) {
  FindBreaks();
  // The step of one skips the character that ends the paragraph, which so keeps no glyphs, no
  // advance and the default direction.
  for (int start = 0, end = 0; start < std::ssize(characters); start = end + 1) {
    end = std::find_if(characters.begin() + start, characters.end(), EndsLine) - characters.begin();
    if (end == start) continue;
    FindDirections(start, end);
    Shape(start, end);
  }
}

void ShapedText::FindBreaks() {
  [[maybe_unused]] static const bool started = (init_linebreak(), true);
  std::vector<utf32_t> codes(characters.begin(), characters.end());
  std::vector<char> breaks(codes.size());
  if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

  int word = -1;
  for (size_t i = 0; i < letters.size(); ++i) {
    Letter& letter = letters[i];
    letter.isBlank = IsBlank(characters[i]);
    // Blanks belong to the word before them, and those that lead the text to -1: " ab cd" gives
    // -1, 0, 0, 0, 1, 1.
    if (!letter.isBlank && (i == 0 || letters[i - 1].isBlank)) ++word;
    letter.word = word;
    if (breaks[i] == LINEBREAK_ALLOWBREAK) letter.after = Break::Allowed;
    // The line breaking rules also demand a break at the very end of a text. Taken as forced, it
    // would make Wrap add an empty last line.
    if (breaks[i] == LINEBREAK_MUSTBREAK && EndsLine(characters[i])) letter.after = Break::Forced;
  }
}

// The shaper orders the glyphs; this only tells carets which side of a character is its front.
void ShapedText::FindDirections(int start, int end) {
  auto first = std::find_if(characters.begin() + start, characters.begin() + end, IsLetter);
  bool paragraph = first != characters.begin() + end && IsRightToLeft(*first);
  bool current = paragraph;
  for (int i = start; i < end; ++i) {
    // Spaces and punctuation take the direction of what stands before them, or the paragraph's at
    // its start.
    if (IsLetter(characters[i]) || IsDigit(characters[i])) current = IsRightToLeft(characters[i]);
    letters[i].isRightToLeft = current;
    letters[i].inRightToLeftParagraph = paragraph;
  }
}

void ShapedText::Shape(int start, int end) {
  std::vector<uint32_t> codes;
  std::vector<const FontFace*> faces;
  std::vector<int> owners;
  for (int i = start; i < end; ++i) {
    // Tabs and other control characters are shaped as spaces.
    char32_t code = std::max(characters[i], U' ');
    bool clings = i > start && ClingsToPrevious(code) && faces.back()->GlyphFor(code);
    const FontFace* face = clings ? faces.back() : &font->FaceFor(code, formats[i].bold);
    codes.push_back(code);
    // A child who learns to read must see "f" and "i" as two letters. Switching ligatures off
    // would do, but raqm 0.7 never frees its list of features.
    if (code == U'f' && i + 1 < end && IsLetter(characters[i + 1])) codes.push_back(NonJoiner);
    // An added non-joiner makes the codes outnumber the characters, so faces and owners grow with
    // the codes, and a glyph's cluster indexes all three. For "fi" the owners are 0, 0, 1, and
    // cluster 2 leads back to character 1.
    faces.resize(codes.size(), face);
    owners.resize(codes.size(), i);
  }

  std::unique_ptr<raqm_t, void (*)(raqm_t*)> shaper(raqm_create(), raqm_destroy);
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  for (size_t i = 0; i < faces.size(); ++i) {
    raqm_set_freetype_face_range(shaper.get(), faces[i]->Handle(), i, 1);
  }
  // Unhinted advances grow in proportion to the size, so one shaping at ShaperEm can be scaled to
  // each character's size.
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  if (!raqm_layout(shaper.get())) throw std::runtime_error("A text could not be shaped");

  size_t count = 0;
  const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
  for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
    int character = owners[glyph.cluster];
    const TextFormat& format = formats[character];
    const FontFace* face = faces[glyph.cluster];
    float scale = format.size / FontFace::ShaperEm;

    Letter& letter = letters[character];
    // Glyphs arrive from left to right, so this is the character's leftmost one, as an index into
    // the glyphs of the whole text.
    if (letter.glyphCount++ == 0) letter.firstGlyph = glyphs.size();
    letter.advance += glyph.x_advance * scale;
    glyphs.push_back({{face, glyph.index, format.bold && !face->IsBold()},
                      character,
                      glyph.x_advance * scale,
                      Vec2(glyph.x_offset, glyph.y_offset) * scale});
  }
}

}  // namespace engine
