// Small components that scenes are wired together with.
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Game::ScenesScript {

// Raises its event so many real seconds after `Play`.
class DelayedEvent : public Component {
  void Play() {
    Tweens::DelayedCall(_delay, this, [this] { _event(); });
  }

  float _delay = 0;
  Event<> _event;

  ENGINE_COMPONENT(DelayedEvent, Component, Fields((_delay, AtLeast(0)), _event), Operations(Play));
};

class AnimationEventToSceneEvent : public Component {
  void StartEvent() { _event(); }

  Event<> _event;

  ENGINE_COMPONENT(AnimationEventToSceneEvent, Component, Fields(_event), Operations(StartEvent));
};

// Loads the next numbered scene, past the scene manager.
class SwitchToMenu : public Component {
  void SwitchScene() { Scenes::Load(Scenes::Active().Index() + 1); }

  ENGINE_COMPONENT(SwitchToMenu, Component, Operations(SwitchScene));
};

// Asks for the run's first load of the menu, once the start scene's services have had their first
// frame.
class FirstMenuLoader : public Component {
  void OnFirstFrame() override {
    GlobalSceneManager::Instance->LoadScene(GlobalSceneManager::MenuKey);
  }

  ENGINE_COMPONENT(FirstMenuLoader, Component);
};

}  // namespace Game::ScenesScript

namespace Game::ScenesScript {

// The way into a game that starts on a scene of its own: loads the game's first scene by its key
// once the loader beside it is up, announced as every load of the vehicle games is.
class FirstSceneLoader : public Component {
  void OnFirstFrame() override {
    if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
      scenes->LoadSceneWithSceneTransition(_sceneKey);
    }
  }

  std::string _sceneKey;

  ENGINE_COMPONENT(FirstSceneLoader, Component, Fields(_sceneKey));
};

}  // namespace Game::ScenesScript
