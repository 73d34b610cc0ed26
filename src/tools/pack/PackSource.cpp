/*
 * Turns a folder of assets, and the files that others lend to it, into the entries of one pack.
 * The constructor does this in an order that matters: it reads the files and expands their
 * colours, takes the joins out of the templates, fills the gathered lists, compiles the media with
 * the pictures that the documents named, and applies the settings, which refer to finished
 * entries. `AddEntry` keeps kind and name unique throughout. Afterwards `ReplaceDocument` may
 * still change a document, and `Write` encodes the entries as they then are.
 */
#include "tools/pack/PackSource.h"

#include <algorithm>

#include "analytics/GamesType.h"
#include "engine/Engine.h"
#include "engine/localization/Localization.h"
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
constexpr std::string_view GatherKey = "gather", JoinsKey = "gathered";
constexpr std::string_view TermsEnding = ".terms.yaml";
// Each term has a text in each of them; the languages after them are for the terms that have one.
constexpr size_t LanguagesOfEveryTerm = 9;
constexpr std::string_view GamesTypeHome = "src/analytics/GamesType.h";

std::vector<Path> FilesBelow(const Path& folder) {
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    bool hidden = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && !hidden) files.push_back(entry.path());
  }
  // The directory iterator promises no order, while documents and entries follow this one into the
  // pack and its hash.
  std::ranges::sort(files);
  return files;
}

void CheckGamesTypes(const Json& value);

// The values of fields of the type `GamesType`, in the data of a field of `type`.
void CheckGamesTypes(const ValueType& type, const Json& data) {
  if (type.id == typeid(GamesType)) {
    if (!data.IsText() || ParseEnum<GamesType>(data.AsText())) return;
    std::vector<std::string> names;
    for (const EnumEntry& entry : EnumEntries<GamesType>()) names.push_back(entry.name);
    data.Fail(fmt::format(
        "no GamesType is called '{}'{} (a new game appends its value to {}, after ComingSoon)",
        data.AsText(), DidYouMean(data.AsText(), names), GamesTypeHome));
  }
  // The declared type and the data are walked side by side: a list by its element type, a map by
  // the fields of its record. A key that is no field is passed over.
  if (type.element && data.IsList()) {
    for (const Json& item : data.Items()) CheckGamesTypes(*type.element, item);
  } else if (type.describe && data.IsMap()) {
    const TypeInfo& record = type.describe();
    for (const auto& [key, member] : data.Members()) {
      if (const FieldInfo* field = record.FindField(key)) CheckGamesTypes(*field->type, member);
    }
  }
}

// Names of values that `GamesType` does not have, where they are written, so that a game's
// declaration lent to the menu is blamed in its own file and not where the menu gathers it.
// What else is wrong with a component, the loader finds.
void CheckGamesTypes(const Json& value) {
  if (value.IsList()) {
    for (const Json& item : value.Items()) CheckGamesTypes(item);
  }
  if (!value.IsMap()) return;
  for (const auto& [key, member] : value.Members()) {
    if (key != "components" || !member.IsList()) {
      CheckGamesTypes(member);
      continue;
    }
    for (const Json& entry : member.Items()) {
      // An entry with fields is a map of one key, the component's name; a bare name has no fields
      // to look at.
      if (!entry.IsMap() || entry.Members().size() != 1) continue;
      const auto& [name, fields] = entry.Members().front();
      const TypeInfo* type = nullptr;
      try {
        type = &Types::Named(name, entry);
      } catch (const Json::Error&) {
        continue;
      }
      if (!fields.IsMap()) continue;
      for (const auto& [field, data] : fields.Members()) {
        if (const FieldInfo* info = type->FindField(field)) CheckGamesTypes(*info->type, data);
      }
    }
  }
}

// Every term of a terms file speaks the nine languages that the parents can choose first.
void CheckTerms(const Path& file) {
  Json terms = ReadSourceYaml(file);
  std::vector<Language> languages = Localization::AllLanguages();
  // The smaller of the two sizes, since `resize` would otherwise fill a shorter list up with empty
  // languages.
  languages.resize(std::min(languages.size(), LanguagesOfEveryTerm));
  for (const auto& [term, texts] : terms.Members()) {
    // A value without a line of its own is blamed on the line of the whole file's map.
    const Json& place = texts.Line() ? texts : terms;
    if (!texts.IsMap()) place.Fail(fmt::format("the term '{}' is no map of texts", term));
    std::vector<std::string> missing;
    for (const Language& language : languages) {
      const Json* text = texts.Find(language.code);
      // A text that is left null counts as none, so a key with nothing after it does not pass.
      if (!text || text->IsNull())
        missing.push_back(fmt::format("{} ({})", language.name, language.code));
    }
    if (missing.empty()) continue;
    place.Fail(fmt::format("the term '{}' has no text in {}; each term has one in {} languages",
                           term, Join(missing, ", "), LanguagesOfEveryTerm));
  }
}

}  // namespace

// The palette and the names of the pictures are loaded before the body runs, because `Expand`
// needs both for the first document.
PackSource::PackSource(const Path& folder, const std::vector<Path>& lent,
                       const MediaSettings& media)
    : _media(media),
      _palette(ReadSourceYaml(media.paletteFile)),
      _knownIllustrations(IllustrationNames(media)) {
  _info.name = folder.filename();
  _info.labels = {_info.name};
  std::vector<MediaFile> mediaFiles;
  auto readBelow = [&](const Path& root, bool own) {
    for (const Path& file : FilesBelow(root)) {
      Path name = file.lexically_relative(root);
      // Only a settings file directly in the folder is left out: `sub/pack.yaml` would become an
      // ordinary file entry. Settings of a lending folder are dropped, as only the pack's own are
      // read below. What lies below the pack's own `into/` belongs to other packs.
      if (name == SettingsFile || (own && *name.begin() == LendingFolder)) continue;
      // Media waits until the documents are done, since they decide which pictures are compiled
      // with it.
      if (IsMediaSource(file)) {
        mediaFiles.push_back({file, name});
      } else {
        ReadFile(file, name);
      }
    }
  };
  readBelow(folder, true);
  for (const Path& each : lent) readBelow(each, false);

  for (Document& document : _documents) {
    // The joins of each document must be out before the first list is gathered, because a list may
    // draw on a document that comes later.
    TakeJoins(document);
    InSource(document.file, 1, [&] { CheckGamesTypes(document.data); });
  }
  for (Document& document : _documents) {
    document.data = InSource(document.file, 1, [&] { return Gather(document.data); });
    std::string text = document.data.Dump();
    AddEntry({document.name, document.kind, {}, Bytes(text.begin(), text.end())}, document.file);
  }
  // Runs after the last `Gather`, when `_gatheredLists` is complete. A template that joins `ride`
  // where the list is `rides` would otherwise just not appear.
  for (const Document& document : _documents) {
    for (const auto& [list, place] : document.joins) {
      if (_gatheredLists.contains(list)) continue;
      throw SourceError(document.file, place.Line(),
                        fmt::format("nothing in the pack '{}' gathers '{}'", Name(), list));
    }
  }

  // Several documents may use one picture, and it should be compiled once. `unique` only finds
  // repeats that are neighbours, hence the sort.
  std::ranges::sort(_illustrations);
  _illustrations.erase(std::ranges::unique(_illustrations).begin(), _illustrations.end());
  for (PackEntry& entry : CompileMedia(folder, mediaFiles, _illustrations, media)) {
    // A compiled entry does not say which file it came from, so a clash of names is reported at
    // the folder joined with the entry's name.
    Path blamed = folder / entry.name;
    AddEntry(std::move(entry), blamed);
  }
  if (exists(folder / SettingsFile)) {
    InSource(folder / SettingsFile, 1, [&] { ReadSettings(folder / SettingsFile); });
  }
  // Names and kinds are final from here on: `ReplaceDocument` changes only the bytes of an entry,
  // so these lists stay right.
  for (const auto& entry : _entries) _info.entries[entry.kind].push_back(entry.name);
}

namespace {

constexpr std::string_view TemplatePrefix = "template:";

// The names of templates that `value` places or refers to, as the data writes them.
void CollectTemplateNames(const Json& value, std::set<std::string>& names) {
  // Both ways of naming a template are caught: a text such as `template:rides/Boats`, wherever it
  // stands, and the plain text under a `template` key.
  if (value.IsText() && value.AsText().starts_with(TemplatePrefix)) {
    names.insert(value.AsText().substr(TemplatePrefix.size()));
  } else if (value.IsList()) {
    for (const Json& item : value.Items()) CollectTemplateNames(item, names);
  } else if (value.IsMap()) {
    for (const auto& [key, member] : value.Members()) {
      if (key == "template" && member.IsText()) names.insert(member.AsText());
      CollectTemplateNames(member, names);
    }
  }
}

}  // namespace

std::vector<std::string> WhereTheyStand(const std::vector<DocumentFailure>& failures) {
  // A name fits a failed document either with its pack, as in `park/rides/Boats`, or without it,
  // as in `rides/Boats`. The failure itself is left out, so that a document that names itself does
  // not silence its own message.
  auto failed = [&](const DocumentFailure& by, const std::string& name) {
    return std::ranges::any_of(failures, [&](const DocumentFailure& each) {
      return &each != &by && (name == each.pack + "/" + each.document || each.document == name);
    });
  };
  std::vector<std::string> messages;
  for (const DocumentFailure& failure : failures) {
    // If `Ring` places `rides/Boats` and both failed, only the message of `rides/Boats` is kept.
    // If `rides/Boats` did not fail, the mistake is the ring's own and is told.
    if (std::ranges::none_of(failure.placed,
                             [&](const std::string& name) { return failed(failure, name); })) {
      messages.push_back(failure.message);
    }
  }
  return messages;
}

std::set<std::string> PackSource::TemplatesNamed(const Document& document) {
  std::set<std::string> names;
  CollectTemplateNames(document.data, names);
  return names;
}

void PackSource::ReadFile(const Path& file, const std::string& name) {
  auto without = [&](std::string_view ending) {
    return name.substr(0, name.size() - ending.size());
  };
  // The ending decides the kind and is cut from the name: `rides/Boats.template.yaml` becomes the
  // template `rides/Boats`. Such a document gets its entry only in the constructor, once its lists
  // are gathered.
  for (std::string_view kind : DocumentKinds) {
    std::string ending = fmt::format(".{}.yaml", kind);
    if (!name.ends_with(ending)) continue;
    Json data = InSource(file, 1, [&] { return Expand(ReadSourceYaml(file)); });
    _documents.push_back({file, std::string(kind), without(ending), std::move(data)});
    return;
  }

  if (name.ends_with(ShaderEnding)) {
    AddEntry({without(ShaderEnding), "shader", {}, engine::ReadFile(file)}, file);
  } else {
    // Whatever it is for, a YAML file that does not parse is a mistake.
    if (name.ends_with(TermsEnding)) {
      InSource(file, 1, [&] { CheckTerms(file); });
    } else if (name.ends_with(".yaml")) {
      ReadSourceYaml(file);
    }
    // The bytes go in as they are on disk, and the name keeps its ending, unlike that of a
    // document or shader.
    AddEntry({name, std::string(FileAsset::Kind), {}, engine::ReadFile(file)}, file);
  }
}

// Two folders that lend a pack a file of the same name would otherwise shadow one another.
PackEntry& PackSource::AddEntry(PackEntry entry, const Path& file) {
  // The kind is part of the key, so a scene and a template may share a name. On a clash the first
  // file stays in the map, and the message can tell both.
  auto [taken, added] = _entryFiles.try_emplace({entry.kind, entry.name}, file);
  if (!added) {
    throw SourceError(file, 1,
                      fmt::format("the pack '{}' has the {} '{}' of {} already", Name(), entry.kind,
                                  entry.name, taken->second.string()));
  }
  // The reference holds only until the next entry is added, which may move the vector's contents.
  return _entries.emplace_back(std::move(entry));
}

void PackSource::TakeJoins(Document& document) {
  const Json* joins = document.data.Find(JoinsKey);
  if (!joins) return;
  if (document.kind != Template::Kind) {
    throw SourceError(document.file, joins->Line(), "only a template joins gathered lists");
  }
  InSource(document.file, joins->Line(), [&] {
    for (const auto& [list, place] : joins->Members()) {
      // The result is not used: the call is there so that a place that is no number fails now, at
      // its own line.
      place.AsInt();
      // The value is kept rather than the number, because its line is needed if the place turns
      // out to be taken or the list is not gathered.
      document.joins[list] = place;
    }
  });
  // Must come last, as `joins` points into this data. Without it the key would go into the pack
  // and before the reader, which knows it as no part of a template.
  document.data.Remove(JoinsKey);
}

Json PackSource::Gather(const Json& value) {
  // Reached for a directive outside a list, where the whole value turns into the list.
  if (value.IsMap() && value.Find(GatherKey)) {
    Json list = Gathered(value);
    list.SetLine(value.Line());
    return list;
  }
  Json result = value;
  if (value.IsList()) {
    result = Json::List{};
    for (const Json& item : value.Items()) {
      if (item.IsMap() && item.Find(GatherKey)) {
        // With two members, `[a, {gather: rides}, b]` becomes a list of four, not a list within a
        // list.
        for (Json& gathered : Gathered(item)) result.Add(std::move(gathered));
      } else {
        result.Add(Gather(item));
      }
    }
  } else if (value.IsMap()) {
    result = Json::Map{};
    for (const auto& [key, member] : value.Members()) result.Set(key, Gather(member));
  }
  // The rebuilt value needs the line of the one it replaces, so that later mistakes are still told
  // at their place.
  result.SetLine(value.Line());
  return result;
}

Json::List PackSource::Gathered(const Json& directive) {
  directive.AllowOnly({GatherKey, "as"});
  const std::string& list = directive[GatherKey].AsText();
  // Noted even if no template joins, since the constructor asks only whether the list is gathered
  // somewhere.
  _gatheredLists.insert(list);
  struct Member {
    int place;
    std::string templateName, rootName;
  };
  std::vector<Member> members;
  // Two declarations at one place would stand in an order that only their names decide.
  std::map<int, const Document*> taken;
  for (const Document& document : _documents) {
    auto joined = document.joins.find(list);
    if (joined == document.joins.end()) continue;
    int place = joined->second.AsInt();
    // Places may have gaps, so a newcomer between 40 and 50 can take 45 without renumbering the
    // others. A second template at 40 fails here, and the message names the file of the first.
    if (auto [other, added] = taken.try_emplace(place, &document); !added) {
      throw SourceError(document.file, joined->second.Line(),
                        fmt::format("the place {} of '{}' is taken by {}; take a free number "
                                    "between the neighbours",
                                    place, list, other->second->file.string()));
    }
    // A template that gives its root no name is called after the last part of its own:
    // `rides/Boats` gives `Boats`.
    members.push_back(
        {place, document.name, document.data["name"].Or(Path(document.name).filename().string())});
  }
  std::ranges::sort(members, {},
                    [](const Member& each) { return std::tie(each.place, each.templateName); });

  Json form =
      directive["as"].IsNull() ? Json(Json::Map{{"template", "{template}"}}) : directive["as"];
  std::function<Json(const Json&, const Member&)> fill = [&](const Json& shape,
                                                             const Member& member) {
    Json result = shape;
    if (shape.IsText()) {
      // For the member `rides/Boats`, `template:{template}` becomes `template:rides/Boats`. Only
      // texts are filled in; the keys of a map stay as written.
      result = ReplaceAll(ReplaceAll(shape.AsText(), "{template}", member.templateName), "{name}",
                          member.rootName);
    } else if (shape.IsMap()) {
      result = Json::Map{};
      for (const auto& [key, value] : shape.Members()) result.Set(key, fill(value, member));
    } else if (shape.IsList()) {
      result = Json::List{};
      for (const Json& item : shape.Items()) result.Add(fill(item, member));
    }
    // The filled values did not stand in the document as such, so they are all placed at the line
    // of the directive.
    result.SetLine(directive.Line());
    return result;
  };
  Json::List items;
  for (const Member& member : members) items.push_back(fill(form, member));
  return items;
}

void PackSource::ReadSettings(const Path& file) {
  Json settings = ReadSourceYaml(file);
  settings.AllowOnly({"shipped", "labels", "aliases", "sceneNumbers", "tags"});
  for (const Json& tag : settings["tags"].Items()) _tags.push_back(tag.AsText());
  _info.shipped = settings["shipped"].Or(false);
  for (const Json& label : settings["labels"].Items()) _info.labels.push_back(label.AsText());
  for (const auto& [alias, name] : settings["aliases"].Members()) {
    // Going through `EntryNamed` makes an alias for an unknown entry fail here, rather than when
    // the app looks it up.
    _info.aliases[alias] = EntryNamed(name).name;
  }
  for (const auto& [name, number] : settings["sceneNumbers"].Members()) {
    // A map's key is a plain string without a line, so it borrows that of its number for the
    // message.
    Json place = name;
    place.SetLine(number.Line());
    engine::PackEntry& scene = EntryNamed(place);
    scene.meta.Set("index", number.AsInt());
    // The number is stored twice: in the scene's meta data, and as an alias that leads from the
    // number to the scene.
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

  // The text itself stays as written; the picture is checked and noted for `CompileMedia`. The
  // binary search relies on `_knownIllustrations` being sorted.
  if (value.IsText() && value.AsText().starts_with(IllustrationPrefix)) {
    std::string name = value.AsText().substr(IllustrationPrefix.size());
    if (!std::ranges::binary_search(_knownIllustrations, name)) {
      value.Fail(
          fmt::format("unknown picture '{}'{}", name, DidYouMean(name, _knownIllustrations)));
    }
    _illustrations.push_back(name);
  }
  // A colour comes from the palette file, so without this its line would be one of that file.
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
  // The opacity is added as two hex digits: 0.2 times 255 is 51, so `#aabbcc` becomes `#aabbcc33`.
  // A number beyond the range is brought to its nearer end, so 2 gives `ff`.
  return fmt::format("{}{:02x}", color->AsText(), RoundToInt(Clamp01(*opacity) * 255));
}

void PackSource::ReplaceDocument(const std::string& name, Json data) {
  auto document = std::ranges::find(_documents, name, &Document::name);
  if (document == _documents.end()) throw std::logic_error("There is no document " + name);
  std::string text = data.Dump();
  // The entry's bytes and the document's data change together, so that what is checked later is
  // what `Write` encodes. The text is made first because the data is moved away at the end.
  for (PackEntry& entry : _entries) {
    if (entry.name == name && entry.kind == document->kind)
      entry.bytes = Bytes(text.begin(), text.end());
  }
  document->data = std::move(data);
}

PackInfo PackSource::Write(const Path& outFolder) const {
  Bytes bytes = Pack::Encode(_entries);
  PackInfo info = _info;
  info.size = std::ssize(bytes);
  info.sha256 = Sha256(bytes);
  info.file = fmt::format("{}-{}.pack", info.name, info.sha256.substr(0, HashDigitsInFileName));
  // The name holds the start of the content's hash, so a file of that name is taken to be this
  // very pack and is not written again.
  if (!exists(outFolder / info.file)) ReplaceFile(outFolder / info.file, bytes);
  return info;
}

}  // namespace tools
