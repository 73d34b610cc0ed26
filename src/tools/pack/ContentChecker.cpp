#include "tools/pack/ContentChecker.h"

#include "engine/Engine.h"
#include "engine/scene/SceneReader.h"
#include "tools/media/SourceError.h"

namespace tools {

ContentChecker::ContentChecker() {
  Assets::Requested().Add(
      this, [this](const AssetLocation& asset) { _neededPacks.insert(asset.pack->name); });
}

std::vector<std::string> ContentChecker::Check(const PackSource& pack) {
  _neededPacks.clear();
  for (const Document& document : pack.Documents()) {
    try {
      InSource(document.file, 1, [&] { Check(document, pack.Name()); });
    } catch (const SourceError& error) {
      _mistakes.push_back(error.what());
    }
  }
  _neededPacks.erase(pack.Name());
  return {_neededPacks.begin(), _neededPacks.end()};
}

void ContentChecker::Check(const Document& document, const std::string& pack) {
  Scene draft(document.name);
  SceneReader reader(pack, SceneReader::Keys::Check);
  if (document.kind == SceneDocument::Kind) {
    reader.ReadScene(document.data, draft);
  } else if (document.kind == Template::Kind) {
    reader.ReadTemplate(document.data, draft.CreateRoot(Path(document.name).filename()));
  } else {
    reader.ReadConfig(document.data);
  }
  for (SceneObject& root : draft.Roots()) CheckComponents(root);
}

void ContentChecker::CheckComponents(SceneObject& object) {
  for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Search::All)) {
    _usedTypes.insert(&Types::Of(*component));
    try {
      component->CheckData();
    } catch (const Json::Error& error) {
      throw Json::Error(fmt::format("{}: {}", component->LogName(), error.what()), error.line);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}: {}", component->LogName(), error.what()));
    }
  }
}

std::vector<std::string> ContentChecker::UnusedComponents() const {
  std::vector<std::string> names;
  for (const TypeInfo* type : Types::All()) {
    if (!type->create || _usedTypes.contains(type)) continue;
    if (dynamic_cast<Component*>(type->create().get())) names.push_back(type->fullName);
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace tools
