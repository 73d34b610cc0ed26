// What the player and the general actions ask of components whose kinds they do not know.
#pragma once

#include "bookplayer/model/BaseBehaviour.h"

namespace BookPlayer {

// A button of the heads-up display. Its node is hidden while there is no page where it leads.
struct IPageButton {
  enum class Step { None, Previous, Next };
  virtual Step PageStep() const = 0;
};

// A text that folds up when the heads-up display is touched.
struct ICollapsible {
  virtual void Collapse() = 0;
};

// A mesh component that shows one of several frames.
struct IFrameAnimation {
  // From 0.
  virtual int CurrentFrame() const = 0;
};

// A mesh component that places a template. Messages to its node go to the placed object, if any.
struct ITemplateHolder {
  virtual Ref<SceneObject> Instance() const = 0;
};

// The one method that a book may call by name.
struct IMessageReceiver {
  static constexpr std::string_view Method = "RecieveMessage";
  virtual void RecieveMessage(const std::string& message) = 0;
};

}  // namespace BookPlayer
