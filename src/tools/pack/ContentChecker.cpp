/*
 * Reads each document of a pack as the app would and keeps what goes wrong as one failure per
 * document, going on with the next. `CheckNames` looks at the raw data first, then a reader builds
 * the document in a draft scene, and `CheckComponents` goes through what was built. Asset requests
 * made meanwhile reach `_neededPacks` through the subscription made in the constructor. The
 * failures and the component types met add up over the calls, so `UnusedComponents` is complete
 * only after the last pack.
 */
#include "tools/pack/ContentChecker.h"

#include "engine/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneReader.h"
#include "tools/media/SourceError.h"

namespace tools {

ContentChecker::ContentChecker(bool ownContent) : _ownContent(ownContent) {
  // The terms of all packs are read now, so that looking one up makes no pack a dependency.
  Localization::Find("", "en");
  Assets::Requested().Add(
      this, [this](const AssetLocation& asset) { _neededPacks.insert(asset.pack->name); });
}

std::vector<std::string> ContentChecker::Check(const PackSource& pack) {
  // Only the needed packs start afresh for each pack; `_failures` and `_usedTypes` are kept.
  _neededPacks.clear();
  for (const Document& document : pack.Documents()) {
    try {
      InSource(document.file, 1, [&] { Check(document, pack.Name()); });
    } catch (const SourceError& error) {
      _failures.push_back(
          {pack.Name(), document.name, PackSource::TemplatesNamed(document), error.what()});
    }
  }
  // Requests for the pack's own assets land in the set too, but it does not depend on itself.
  _neededPacks.erase(pack.Name());
  return {_neededPacks.begin(), _neededPacks.end()};
}

void ContentChecker::Check(const Document& document, const std::string& pack) {
  CheckNames(document.data);
  Scene draft(document.name);
  SceneReader reader(pack, SceneReader::Keys::Check);
  if (document.kind == SceneDocument::Kind) {
    reader.ReadScene(document.data, draft);
  } else if (document.kind == Template::Kind) {
    reader.ReadTemplate(document.data, draft.CreateRoot(Path(document.name).filename()));
  } else {
    reader.ReadConfig(document.data);
  }
  // A configuration asset leaves the draft without roots, so nothing is checked here for it.
  for (SceneObject& root : draft.Roots()) CheckComponents(root);
}

void ContentChecker::CheckComponents(SceneObject& object) {
  for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Search::All)) {
    // Noted before the check, so that a component whose data fails still counts as used.
    _usedTypes.insert(&Types::Of(*component));
    try {
      component->CheckData();
    } catch (const Json::Error& error) {
      // The line is handed on, so that putting the component's name in front does not lose the
      // place.
      throw Json::Error(fmt::format("{}: {}", component->LogName(), error.what()), error.line);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}: {}", component->LogName(), error.what()));
    }
  }
}

void ContentChecker::CheckNames(const Json& value) const {
  if (value.IsList()) {
    for (const Json& item : value.Items()) CheckNames(item);
  }
  if (!value.IsMap()) return;
  for (const auto& [key, member] : value.Members()) {
    // Only a `term` directly inside a `Localize` map is looked up; an empty one passes.
    const Json* term = key == "Localize" && member.IsMap() ? member.Find("term") : nullptr;
    if (term && term->IsText() && !term->AsText().empty() &&
        !Localization::Find(term->AsText(), "en")) {
      term->Fail(fmt::format("no terms file has the term '{}'", term->AsText()));
    }
    if (key == "labelReference" && _ownContent && member.IsText()) {
      std::vector<std::string> labels;
      for (const auto& pack : Assets::Packs()) {
        labels.insert(labels.end(), pack->labels.begin(), pack->labels.end());
      }
      if (std::ranges::find(labels, member.AsText()) == labels.end()) {
        member.Fail(fmt::format("no pack is labelled '{}'{}; a game's label is its pack's name",
                                member.AsText(), DidYouMean(member.AsText(), labels)));
      }
    }
    CheckNames(member);
  }
}

std::vector<std::string> ContentChecker::UnusedComponents() const {
  std::vector<std::string> names;
  for (const TypeInfo* type : Types::All()) {
    // A type without `create` cannot be instantiated, and so is not listed.
    if (!type->create || _usedTypes.contains(type)) continue;
    // An instance is made just to ask whether the type is a component, and dropped at once.
    if (dynamic_cast<Component*>(type->create().get())) names.push_back(type->fullName);
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace tools
