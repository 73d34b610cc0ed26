#pragma once

#include <unordered_map>

#include "bookplayer/model/BaseBehaviour.h"

namespace BookPlayer {

class PopupAction;

enum class ProjectType { TwoD, ThreeD };

// A component below the player that wants to know when the list of pages has been made anew.
struct IPagesListener {
  virtual void OnPagesChanged() = 0;
};

// The root of the open book. It is destroyed, and its routines end, when the book is unloaded.
class Project : public BaseBehaviour {
 public:
  void Initialize() override;
  // Works out `pages` again, after something that decides it has changed.
  void UpdatePages();

  bool Is3D() const { return type == ProjectType::ThreeD; }
  bool Is2D() const { return type == ProjectType::TwoD; }

  // The node, scene or action of that id; none when it is not a `T`.
  template <class T>
  Ref<T> Find(int id) const {
    auto found = references.find(id);
    return found == references.end() ? nullptr : found->second.As<T>();
  }
  // These two go by the lists, whatever else shares the id or the name.
  Ref<Scene> FindScene(int id) const;
  Ref<Scene> FindPage(std::string_view name) const;
  // -1 for a scene that is not a page.
  int PageIndex(const Ref<Scene>& scene) const;

  std::string uuid;
  ProjectType type = ProjectType::TwoD;
  bool IsAugmentedReality = false;
  // Both in book order.
  std::vector<Ref<Scene>> scenes, pages;
  Ref<Scene> mainMenuScene, hudScene, hudPopupScene;
  Ref<PopupAction> currentPopupAction;
  // Of two nodes or scenes with one id the first stays; an action replaces whatever had its id.
  std::unordered_map<int, Ref<Owner>> references;

 private:
  bool IsPage(const Scene& scene) const;
  void RegisterBookTextures();

  ENGINE_COMPONENT(Project, BaseBehaviour);
};

}  // namespace BookPlayer
