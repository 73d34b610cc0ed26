#include "games/dressing/flow/ScenesManagerDressing.h"

namespace Dressing {

// Loads the first sub-scene of a visit.
class DressingEntry : public Component {
 public:
  void LoadScene() { ScenesManagerDressing::Instance->LoadScene(_sceneToLoad); }

 private:
  void OnFirstFrame() override { LoadScene(); }

  SceneName _sceneToLoad = SceneName::Menu;

  ENGINE_COMPONENT(DressingEntry, Component, Fields(_sceneToLoad), Operations(LoadScene));
};

// For a control that leads to the other sub-scene.
class DressingSceneLoader : public Component {
 public:
  void LoadScene() {
    _startLoad();
    ScenesManagerDressing::Instance->LoadScene(_sceneToLoad);
  }

 private:
  SceneName _sceneToLoad = SceneName::Menu;
  Event<> _startLoad;

  ENGINE_COMPONENT(DressingSceneLoader, Component, Fields(_sceneToLoad, _startLoad),
                   Operations(LoadScene));
};

}  // namespace Dressing
