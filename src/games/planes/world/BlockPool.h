// Free copies of block templates, kept by the template's name: a strip of blocks takes a block of a
// name and gives it back when it leaves the strip, so that only the first use of a name makes one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Planes::Blocks {

class BlockPool {
 public:
  // The first template of that name; an empty name has none.
  static Ref<SceneObject> FindTemplate(const std::vector<Ref<SceneObject>>& templates,
                                       std::string_view name);
  // The template's name, or empty when there is no template at that index.
  static std::string TemplateName(const std::vector<Ref<SceneObject>>& templates, int index);

  // A free block of that name, or a new copy under `container`; named after its template and
  // active. None when no template has the name.
  Ref<SceneObject> Allocate(const std::vector<Ref<SceneObject>>& templates, std::string_view name,
                            Ref<SceneObject> container);
  void Free(SceneObject& block);
  void Destroy();
  int FreeCount(const std::string& name) const;

 private:
  std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> _free;
};

}  // namespace Planes::Blocks
