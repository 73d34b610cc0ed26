// Book moments that the web app may answer: a tap on the fairy tales' contents button, and the
// finds of the dinosaur book's scanner. Each looks for what it needs until it is found, and stops
// looking when it is destroyed.
#pragma once

#include "engine/Engine.h"

namespace BookPlayer {

class ButtonComponent;

// On the player's object: in the fairy-tale island, a tap on the contents button of the book's
// display ("Button") is "InterTrigger".
class FTContentsButtonListenet : public Component {
 public:
  static constexpr const char* HudName = "Layout Template (HUD)";
  static constexpr const char* ButtonName = "Button";
  static constexpr float LookEverySeconds = 0.2f;

 private:
  void OnFirstFrame() override;
  Task<> FindButtonAsync();
  Ref<ButtonComponent> FindButton() const;

  ENGINE_COMPONENT(FTContentsButtonListenet, Component);
};

// On a book scene: watches for the scanner's objects, the balloons' rise after a page change, and
// then the info button's coming into view.
class DinoObjectsCatcher : public Component {
 public:
  static constexpr float LookEverySeconds = 0.2f, BalloonEverySeconds = 1;

  Ref<SceneObject> infoButton;
  // The info button has been seen.
  bool InfoShown() const { return _infoShown; }
  // For the player's `OnSceneChange`: the name of the new scene's object.
  void OnSceneChange(const std::string& sceneName);

 private:
  void OnFirstFrame() override;
  Task<> FindAsync(std::string name, Ref<SceneObject>* into);
  Task<> WatchBalloonsAsync();

  Ref<SceneObject> _closeScaner;
  Task<> _balloons;
  bool _infoShown = false;

  ENGINE_COMPONENT(DinoObjectsCatcher, Component, Fields(infoButton));
};

}  // namespace BookPlayer
