// The shapes game's popups: children of one container that open over the scene, each once, and
// close by their own button or the back key, the last opened first.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Shapes {

class PopupsContainer : public Component {
 public:
  static inline Ref<PopupsContainer> Instance;

  // False when there is no popup of that name or it is open already.
  bool Show(const std::string& name);
  // Closes that popup, and only its own place in the back key's list goes.
  void Hide(const std::string& name);
  // For the back key: closes the last opened. False when none is open.
  bool HideTop();
  bool IsOpen(const std::string& name) const;

 private:
  void OnCreate() override;

  std::vector<Ref<SceneObject>> _open;

  ENGINE_COMPONENT(PopupsContainer, Component, Operations(Show, Hide));
};

// A popup's own close button.
class Popup : public Component {
 public:
  void Close();

  ENGINE_COMPONENT(Popup, Component, Operations(Close));
};

}  // namespace Shapes
