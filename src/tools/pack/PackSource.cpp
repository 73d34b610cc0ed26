#include "tools/pack/PackSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "tools/media/SourceError.h"
#include "tools/media/TextMaps.h"

namespace tools {
namespace {

constexpr std::string_view SettingsFile = "pack.yaml";
constexpr std::string_view ShaderEnding = ".glsl";
constexpr std::string_view IllustrationPrefix = "picture:";
constexpr std::string_view DocumentKinds[] = {SceneDocument::Kind, Template::Kind,
                                              ConfigAsset::Kind};
constexpr size_t HashDigitsInFileName = 16;

std::vector<Path> FilesBelow(const Path& folder) {
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    bool hidden = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && !hidden) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace

PackSource::PackSource(const Path& folder, const MediaSettings& media)
    : _media(media),
      _palette(ReadSourceYaml(media.paletteFile)),
      _knownIllustrations(IllustrationNames(media)) {
  _info.name = folder.filename();
  _info.labels = {_info.name};
  for (const Path& file : FilesBelow(folder)) {
    std::string name = file.lexically_relative(folder);
    if (name != SettingsFile && !IsMediaSource(file)) ReadFile(file, name);
  }

  std::ranges::sort(_illustrations);
  _illustrations.erase(std::ranges::unique(_illustrations).begin(), _illustrations.end());
  std::ranges::move(CompileMedia(folder, _illustrations, media), std::back_inserter(_entries));
  if (exists(folder / SettingsFile)) {
    InSource(folder / SettingsFile, 1, [&] { ReadSettings(folder / SettingsFile); });
  }
  for (const auto& entry : _entries) _info.entries[entry.kind].push_back(entry.name);
}

void PackSource::ReadFile(const Path& file, const std::string& name) {
  auto without = [&](std::string_view ending) {
    return name.substr(0, name.size() - ending.size());
  };
  for (std::string_view kind : DocumentKinds) {
    std::string ending = fmt::format(".{}.yaml", kind);
    if (!name.ends_with(ending)) continue;
    Json data = InSource(file, 1, [&] { return Expand(ReadSourceYaml(file)); });
    std::string text = data.Dump();
    _entries.push_back({without(ending), std::string(kind), {}, Bytes(text.begin(), text.end())});
    _documents.push_back({file, std::string(kind), without(ending), std::move(data)});
    return;
  }

  if (name.ends_with(ShaderEnding)) {
    _entries.push_back({without(ShaderEnding), "shader", {}, engine::ReadFile(file)});
  } else {
    // Whatever it is for, a YAML file that does not parse is a mistake.
    if (name.ends_with(".yaml")) ReadSourceYaml(file);
    _entries.push_back({name, std::string(FileAsset::Kind), {}, engine::ReadFile(file)});
  }
}

void PackSource::ReadSettings(const Path& file) {
  Json settings = ReadSourceYaml(file);
  settings.AllowOnly({"shipped", "labels", "aliases", "sceneNumbers"});
  _info.shipped = settings["shipped"].Or(false);
  for (const Json& label : settings["labels"].Items()) _info.labels.push_back(label.AsText());
  for (const auto& [alias, name] : settings["aliases"].Members()) {
    _info.aliases[alias] = EntryNamed(name).name;
  }
  for (const auto& [name, number] : settings["sceneNumbers"].Members()) {
    Json place = name;
    place.SetLine(number.Line());
    engine::PackEntry& scene = EntryNamed(place);
    scene.meta.Set("index", number.AsInt());
    _info.aliases[Scenes::KeyOfIndex(number.AsInt())] = scene.name;
  }
}

engine::PackEntry& PackSource::EntryNamed(const Json& name) {
  std::vector<std::string> names;
  for (auto& entry : _entries) {
    if (entry.name == name.AsText()) return entry;
    names.push_back(entry.name);
  }
  name.Fail(fmt::format("unknown entry '{}'{}", name.AsText(), DidYouMean(name.AsText(), names)));
}

Json PackSource::Expand(const Json& value) {
  Json result;
  if (value.IsList()) {
    result = Json::List{};
    for (const Json& item : value.Items()) result.Add(Expand(item));
  } else if (value.IsMap()) {
    result = Json::Map{};
    for (const auto& [key, member] : value.Members()) result.Set(key, Expand(member));
  } else if (value.IsText() && value.AsText().starts_with('$')) {
    result = ExpandColor(value);
  } else {
    result = value;
  }

  if (value.IsText() && value.AsText().starts_with(IllustrationPrefix)) {
    std::string name = value.AsText().substr(IllustrationPrefix.size());
    if (!std::ranges::binary_search(_knownIllustrations, name)) {
      value.Fail(
          fmt::format("unknown picture '{}'{}", name, DidYouMean(name, _knownIllustrations)));
    }
    _illustrations.push_back(name);
  }
  result.SetLine(value.Line());
  return result;
}

Json PackSource::ExpandColor(const Json& value) const {
  std::vector<std::string> pieces = Split(value.AsText().substr(1), '/');
  const Json* color = _palette.Find(pieces.front());
  if (!color) {
    std::vector<std::string> names;
    for (const auto& member : _palette.Members()) names.push_back(member.first);
    value.Fail(
        fmt::format("unknown colour '{}'{}", pieces.front(), DidYouMean(pieces.front(), names)));
  }
  if (pieces.size() == 1) return *color;
  auto opacity = ParseNumber<float>(pieces.back());
  if (!opacity) value.Fail("a colour's opacity is a number from 0 to 1");
  return fmt::format("{}{:02x}", color->AsText(), RoundToInt(Clamp01(*opacity) * 255));
}

PackInfo PackSource::Write(const Path& outFolder) const {
  Bytes bytes = Pack::Encode(_entries);
  PackInfo info = _info;
  info.size = std::ssize(bytes);
  info.sha256 = Sha256(bytes);
  info.file = fmt::format("{}-{}.pack", info.name, info.sha256.substr(0, HashDigitsInFileName));
  if (!exists(outFolder / info.file)) ReplaceFile(outFolder / info.file, bytes);
  return info;
}

}  // namespace tools
