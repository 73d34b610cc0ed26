// The two ways in which objects of the app can take part in a book.
#pragma once

#include "bookplayer/model/BaseBehaviour.h"

namespace BookPlayer {

// While enabled, it is told of every scene that the player is about to show.
class BaseAddon : public Component {
 public:
  virtual void SceneInitialize(Scene& scene) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(BaseAddon, Component);
};

// The script of a template that is placed in a book. It numbers its renderers by counting down.
class OrrinPrefab : public Component {
 public:
  virtual void SetRenderOrder(int& renderOrder) {}

 private:
  ENGINE_COMPONENT(OrrinPrefab, Component);
};

}  // namespace BookPlayer
