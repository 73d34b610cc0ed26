// The shapes game's popups: children of one container that open over the scene, each once, and
// close by their own button or the back key, the last opened first. A popup with a canvas group
// fades in while its "Panel" slides up from below the screen, and leaves the other way; touches are
// off while it moves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/pointers/EventSystem.h"

namespace Shapes {

class PopupsContainer : public Component {
 public:
  static inline Ref<PopupsContainer> Instance;

  // False when there is no popup of that name or it is open already.
  bool Show(const std::string& name) { return Open(name, {}); }
  // The same, and `afterClose` runs once when it has gone.
  bool Open(const std::string& name, std::function<void()> afterClose);
  // Closes that popup, and only its own place in the back key's list goes.
  void Hide(const std::string& name);
  // For the back key: closes the last opened. False when none is open.
  bool HideTop();
  bool IsOpen(const std::string& name) const;
  // Whether a popup is sliding in or out.
  bool IsMoving() const { return _moving > 0; }

 private:
  struct Motion {
    Ref<SceneObject> popup;
    Vec2 shownAt;
    Tween fade, slide;
    std::function<void()> afterClose;
  };

  void OnCreate() override;
  void OnDestroy() override;
  Motion& MotionOf(const Ref<SceneObject>& popup);
  void Appear(Motion& motion);
  void Disappear(Motion& motion);
  static void Gone(Motion& motion);
  void Moving(bool started);

  std::vector<Ref<SceneObject>> _open;
  std::vector<Motion> _motions;
  float _fadeSeconds = 0.3f, _slideDelay = 0.1f;
  Vec2 _hiddenAt{0, -2048};
  // Switched off while a popup moves, and kept, since a switched-off one cannot be found.
  Ref<EventSystem> _eventSystem;
  int _moving = 0;

  ENGINE_COMPONENT(PopupsContainer, Component, Fields(_fadeSeconds, _slideDelay, _hiddenAt),
                   Operations(Show, Hide));
};

// A popup's own close button.
class Popup : public Component {
 public:
  void Close();

  ENGINE_COMPONENT(Popup, Component, Operations(Close));
};

}  // namespace Shapes
