#include "engine/Engine.h"

namespace Shapes {

// Loads a scene by name straight through the engine, alone and past the app's scene manager, for
// a control bound to it.
class SceneLoad : public Component {
 public:
  void LoadScene(const std::string& name) { engine::Scenes::Load(name); }

  ENGINE_COMPONENT(SceneLoad, Component, Operations(LoadScene));
};

}  // namespace Shapes
