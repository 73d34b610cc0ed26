/*
 * Text helpers that work on bytes, apart from the UTF-8 pair, which converts to and from code
 * points and replaces whatever is not a valid one. Type names are demangled here for people to
 * read, and ShortName cuts down what QualifiedName returns. DidYouMean ranks its candidates by an
 * edit distance that ignores ASCII case.
 */
#include "engine/base/Strings.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Insertions, deletions, replacements and swaps of neighbours each count one, ignoring case: a
// typist's slips.
size_t EditDistance(std::string_view a, std::string_view b) {
  auto same = [](char x, char y) { return Lower(x) == Lower(y); };
  // Three rows of the distance table are enough: the current one, the one above it, and the one
  // two above, which swaps need.
  std::vector<size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (size_t i = 1; i <= a.size(); ++i) {
    std::swap(before, last);
    last = row;
    // Turning i characters into an empty text takes i deletions.
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      row[j] = std::min({last[j - 1] + !same(a[i - 1], b[j - 1]), last[j] + 1, row[j - 1] + 1});
      // A swap counts once from the state before both characters: "teh" to "the" costs 1, not 2.
      if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1])) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
  }
  return row.back();
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // The rest after the last separator, so an empty text gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Comparing addresses finds the first piece, even when a later one has equal text.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n\v\f";
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  // In a blank text nothing is found, and npos + 1 wraps to 0, which gives an empty result.
  return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty pattern would match at 0 for ever. Inserted text is not searched again, so a
  // replacement may contain the pattern.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::u32string DecodeUtf8(std::string_view text) {
  // Rejects characters written with more bytes than they need: C0 80 decodes to 0, below the 0x80
  // that two bytes must reach.
  constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string result;
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i++]);
    // The leading one bits give the length: none for ASCII, two to four for a longer sequence. A
    // single one marks a continuation byte, which cannot start a character.
    int length = std::countl_one(lead);
    if (length == 0 || length == 1 || length > 4) {
      result += length == 0 ? lead : ReplacementCharacter;
      continue;
    }
    // Keeps the payload bits of the lead: for C3 A9 that is 3, and the next byte makes it 3 << 6 |
    // 0x29 = 0xE9.
    char32_t c = lead & (0x7F >> length);
    int read = 1;
    // Stops before a byte that does not continue the sequence, so a character after a truncated
    // one is still read.
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
      c = c << 6 | (text[i++] & 0x3F);
    }
    bool valid = read == length && c >= SmallestOfLength[length] && IsScalarValue(c);
    result += valid ? c : ReplacementCharacter;
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned char Leads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string result;
  for (char32_t c : text) {
    if (!IsScalarValue(c)) c = ReplacementCharacter;
    // U+20AC passes two thresholds, so two bytes follow the lead: E2 82 AC.
    int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    result += static_cast<char>(Leads[following] | c >> (6 * following));
    while (following-- > 0) result += static_cast<char>(0x80 | (c >> (6 * following) & 0x3F));
  }
  return result;
}

std::string Excerpt(std::string_view text, size_t length) {
  if (text.size() <= length) return std::string(text);
  size_t cut = length;
  // Continuation bytes of UTF-8 are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
  return fmt::format("{}… ({} bytes)", text.substr(0, cut), text.size());
}

std::string PercentEncode(std::string_view text) {
  std::string result;
  for (char c : text) {
    // The two cases differ for ASCII letters alone, so each byte of any other character is
    // escaped.
    if (Lower(c) != Upper(c) || Contains("0123456789-._~", {&c, 1})) {
      result += c;
    } else {
      result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return result;
}

std::string QualifiedName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free. When it fails, the raw name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name =
      ReplaceAll(demangled ? demangled.get() : type.name(), "(anonymous namespace)::", "");
  if (name.ends_with('*')) name.pop_back();
  return name;
}

std::string ShortName(const std::type_info& type) {
  std::string name = QualifiedName(type);
  // Searching back from the first '<' ignores scopes inside template arguments: "a::B<c::D>" gives
  // "B<c::D>".
  size_t scope = name.rfind("::", name.find('<'));
  return scope == name.npos ? name : name.substr(scope + 2);
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
  // There is no limit on the distance, so even a poor match is suggested; the first of equals
  // wins.
  auto nearest = std::ranges::min_element(
      candidates, {}, [name](const std::string& each) { return EditDistance(name, each); });
  return nearest == candidates.end() ? "" : fmt::format("; did you mean '{}'?", *nearest);
}

}  // namespace engine
