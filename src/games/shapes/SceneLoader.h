// Switches between the shapes game's scenes through the app's scene manager, without the loading
// screen, announces each finished switch, and answers the back key: in the game's menu it leads
// home, in a game it goes to the game's current form.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "games/shapes/engine/Forms.h"

namespace Shapes {

class SceneLoader : public Component {
 public:
  // The action is kept in `LoadEndAction` once the scene has loaded; nothing here runs it.
  bool SwitchToScene(const std::string& sceneName, std::function<void()> loadEndAction = {});
  const std::string& SceneName() const { return _currentSceneName; }
  const std::string& PreviousSceneName() const { return _previousSceneName; }

  // Both come once the new scene has loaded, begin first.
  Event<SceneLoader&> LoadBeginEvent, LoadEndEvent;
  // The game scene's form, which the back key reaches once no popup is left to close.
  Ref<Form> currentForm;
  // What the last finished switch was given.
  std::function<void()> LoadEndAction;

 private:
  void OnFrame() override;

  std::string _previousSceneName, _currentSceneName, _loading;

  ENGINE_COMPONENT(SceneLoader, Component);
};

}  // namespace Shapes
