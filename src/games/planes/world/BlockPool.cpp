/*
 * Hands out copies of block templates by name and takes them back for reuse. Free puts a block on
 * the stack of its own name, and Allocate takes the latest one from there or makes a copy, so a
 * block must keep its template's name while in use. The pool holds the waiting blocks, not those
 * handed out, which stay with their user.
 */
#include "games/planes/world/BlockPool.h"

namespace Planes::Blocks {

Ref<SceneObject> BlockPool::FindTemplate(const std::vector<Ref<SceneObject>>& templates,
                                         std::string_view name) {
  if (name.empty()) return nullptr;
  for (const Ref<SceneObject>& block : templates) {
    if (block && block->Name() == name) return block;
  }
  return nullptr;
}

std::string BlockPool::TemplateName(const std::vector<Ref<SceneObject>>& templates, int index) {
  if (index < 0 || index >= static_cast<int>(templates.size()) || !templates[index]) return {};
  return templates[index]->Name();
}

Ref<SceneObject> BlockPool::Allocate(const std::vector<Ref<SceneObject>>& templates,
                                     std::string_view name, Ref<SceneObject> container) {
  Ref<SceneObject> original = FindTemplate(templates, name);
  if (!original) return nullptr;
  Ref<SceneObject> block;
  auto stack = _free.find(name);
  while (stack != _free.end() && !stack->second.empty() && !block) {
    block = stack->second.back();
    stack->second.pop_back();
  }
  // A reused block keeps the parent it had; the container counts for new copies.
  if (!block) block = Instantiate(original, Placement{container});
  block->SetName(original->Name());
  block->SetActive(true);
  return block;
}

void BlockPool::Free(SceneObject& block) {
  // A block must be given back once per Allocate: a second entry would let two users get the same
  // object.
  _free[block.Name()].push_back(&block);
  block.SetActive(false);
}

void BlockPool::Destroy() {
  for (auto& [name, blocks] : _free) {
    for (const Ref<SceneObject>& block : blocks) {
      if (block) block->Destroy();
    }
  }
  _free.clear();
}

int BlockPool::FreeCount(const std::string& name) const {
  auto stack = _free.find(name);
  return stack == _free.end() ? 0 : static_cast<int>(stack->second.size());
}

}  // namespace Planes::Blocks
