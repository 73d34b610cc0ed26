#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "tools/pack/PackSource.h"

namespace tools {

// Finds the mistakes in documents by reading them with the app's own loader, which runs no hooks.
// The packs that they name must have been added to `Assets`.
class ContentChecker : public engine::Owner {
 public:
  ContentChecker();

  // Returns the other packs that this one needs in order to load.
  std::vector<std::string> Check(const PackSource& pack);

  // "file:line: message", the first of each document.
  const std::vector<std::string>& Mistakes() const { return _mistakes; }
  // The component types that none of the documents holds.
  std::vector<std::string> UnusedComponents() const;

 private:
  void Check(const Document& document, const std::string& pack);
  void CheckComponents(engine::SceneObject& object);

  std::vector<std::string> _mistakes;
  std::set<const engine::TypeInfo*> _usedTypes;
  std::set<std::string> _neededPacks;
};

}  // namespace tools
