/*
 * Takes the tags out of a text and gives each remaining character the format in force where it
 * stood. The constructor goes from one '>' to the next and hands what ends there to a TagReader,
 * which keeps a stack of open values for each kind of tag. What it accepts vanishes and changes
 * the format of the text that follows; what it refuses is put back as plain text.
 */
#include "engine/text/MarkedText.h"

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr float LargestSize = 10000;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000000"},  {"white", "#ffffff"},  {"red", "#ff0000"},
    {"green", "#00a000"},  {"blue", "#0000ff"},   {"yellow", "#ffff00"},
    {"orange", "#ff8000"}, {"purple", "#a020f0"}, {"grey", "#808080"}};

std::optional<Color32> ParseColor(std::string_view text) {
  for (auto [name, digits] : NamedColors) {
    if (text == name) text = digits;
  }
  uint32_t bits = 0;
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
      std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
    return std::nullopt;
  }
  // Six digits leave out the alpha, so the color becomes opaque: #ff8000 turns into 0xFF8000FF.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  return Color32{uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
}

std::optional<float> ParseSize(std::string_view text, float base) {
  bool isShare = text.ends_with('%');
  // The bool counts as one character here, the percent sign. A share is of the style's size, not
  // of an enclosing tag's: with a base of 20, 150% gives 30.
  auto size = ParseNumber<float>(text.substr(0, text.size() - isShare));
  if (!size || !(*size > 0 && *size <= LargestSize)) return std::nullopt;
  return isShare ? *size / 100 * base : *size;
}

// The values of one kind of tag that are still open, innermost last.
template <class T>
class OpenTags {
 public:
  explicit OpenTags(T outside) : _values{outside} {}

  T Current() const { return _values.back(); }
  // Returns false for an opening tag without a usable value.
  template <class Value>
  bool Take(bool closes, const std::optional<Value>& value) {
    // The outside value stays at the bottom, so Current always has one. A stray closing tag
    // changes nothing, yet still counts as a tag.
    if (closes && _values.size() > 1) _values.pop_back();
    if (!closes && value) _values.push_back(*value);
    return closes || value;
  }

 private:
  std::vector<T> _values;
};

class TagReader {
 public:
  TagReader(const TextStyle& style, std::vector<std::string>& links)
      : _baseSize(style.size), _links(links), _size(style.size), _bold(style.bold) {}

  TextFormat Format() const {
    return {_size.Current(), _color.Current(), _link.Current(), _bold.Current(),
            _underlined.Current()};
  }

  // Given what stands between the angle brackets; returns whether it is a tag.
  bool Take(std::string_view tag) {
    bool closes = tag.starts_with('/');
    tag.remove_prefix(closes);
    std::string_view name = tag.substr(0, tag.find('='));
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
      value = value.substr(1, value.size() - 2);
    }

    if (name == "b") return _bold.Take(closes, std::optional(true));
    if (name == "u") return _underlined.Take(closes, std::optional(true));
    if (name == "color") return _color.Take(closes, ParseColor(value));
    if (name == "size") return _size.Take(closes, ParseSize(value, _baseSize));
    if (name != "link") return false;
    // Comes before Take because the format holds the index of the link just added, 0 for the
    // first.
    if (!closes) _links.emplace_back(value);
    return _link.Take(closes, std::optional<int>(std::ssize(_links) - 1));
  }

 private:
  float _baseSize;
  std::vector<std::string>& _links;
  OpenTags<float> _size;
  OpenTags<bool> _bold, _underlined{false};
  OpenTags<std::optional<Color32>> _color{std::nullopt};
  OpenTags<int> _link{-1};
};

}  // namespace

MarkedText::MarkedText(std::string_view text, const TextStyle& style) {
  TagReader reader(style, links);
  auto append = [&](std::string_view plain) {
    characters += DecodeUtf8(plain);
    // The resize gives the current format to the new characters alone, so plain text must be
    // appended before the tag behind it is read.
    formats.resize(characters.size(), reader.Format());
  };
  while (!text.empty()) {
    size_t close = style.tags ? text.find('>') : text.npos;
    if (close == text.npos) break;
    // The nearest '<' counts, so in "1 < 2 <b>" the first one stays text. With no '<' at all, open
    // equals close and the '>' is kept.
    size_t open = std::min(text.rfind('<', close), close);
    append(text.substr(0, open));
    std::string_view tag = text.substr(open, close + 1 - open);
    if (tag == "<br>") {
      append("\n");
    } else if (open == close || !reader.Take(tag.substr(1, tag.size() - 2))) {
      append(tag);
    }
    text.remove_prefix(close + 1);
  }
  append(text);
}

}  // namespace engine
