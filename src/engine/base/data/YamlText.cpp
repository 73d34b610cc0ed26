/*
 * Loads YAML with yaml-cpp and copies its node tree into `Json`, giving each value its line.
 * `Convert` recurses through lists and maps and leaves the kind of plain scalars to
 * `ConvertScalar`. Errors of the library become `Json::Error`, so callers handle one type.
 */
#include <yaml-cpp/yaml.h>

#include <cmath>

#include "engine/base/Strings.h"
#include "engine/base/data/Json.h"

namespace engine {
namespace {

Json ConvertScalar(const YAML::Node& node) {
  const std::string& text = node.Scalar();
  // yaml-cpp tags quoted scalars with "!", so "12" in quotes stays text while a bare 12 becomes a
  // number.
  bool quoted = node.Tag() == "!";
  if (quoted) return text;
  if (text == "true" || text == "false") return text == "true";
  if (auto integer = ParseNumber<int64_t>(text)) return *integer;
  // Text that would read as infinity or not-a-number stays text.
  if (auto real = ParseNumber<double>(text); real && std::isfinite(*real)) return *real;
  return text;
}

Json Convert(const YAML::Node& node, int line) {
  Json result;
  if (node.IsScalar()) {
    result = ConvertScalar(node);
  } else if (node.IsSequence()) {
    result = Json::List{};
    for (const YAML::Node& item : node) result.Add(Convert(item, item.Mark().line + 1));
  } else if (node.IsMap()) {
    result = Json::Map{};
    for (const auto& member : node) {
      const std::string& name = member.first.Scalar();
      // Marks count from 0. The value takes the line of its key, even when it starts further down.
      int keyLine = member.first.Mark().line + 1;
      // Unlike in JSON, a repeated key is an error here.
      if (result.Find(name)) throw Json::Error("'" + name + "' is given twice", keyLine);
      result.Set(name, Convert(member.second, keyLine));
    }
  }
  result.SetLine(line);
  return result;
}

}  // namespace

Json Json::ParseYaml(std::string_view text) {
  try {
    return Convert(YAML::Load(std::string(text)), 1);
  } catch (const YAML::Exception& error) {
    throw Error(error.msg, error.mark.line + 1);
  }
}

}  // namespace engine
