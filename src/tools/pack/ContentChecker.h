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
  // With `ownContent`, the packs are all there is, so every `labelReference` names one of them;
  // packs for tests may name one that a test serves.
  explicit ContentChecker(bool ownContent = true);

  // Returns the other packs that this one needs in order to load.
  std::vector<std::string> Check(const PackSource& pack);

  // "file:line: message", the first of each document; but a document that fails where it places a
  // template that fails on its own is not told, since the mistake is that template's.
  std::vector<std::string> Mistakes() const { return WhereTheyStand(_failures); }
  // The component types that none of the documents holds.
  std::vector<std::string> UnusedComponents() const;

 private:
  void Check(const Document& document, const std::string& pack);
  void CheckComponents(engine::SceneObject& object);
  // The terms and packs that the document's own values name, at their own lines.
  void CheckNames(const engine::Json& value) const;

  bool _ownContent;

  std::vector<DocumentFailure> _failures;
  std::set<const engine::TypeInfo*> _usedTypes;
  std::set<std::string> _neededPacks;
};

}  // namespace tools
