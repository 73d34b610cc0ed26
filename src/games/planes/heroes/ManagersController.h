// The planes' keeper of their lasting managers: the first one made stays for the whole run and
// makes the managers once; any later copy goes at once.
#pragma once

#include "engine/Engine.h"

namespace Planes {

class ManagersController : public Component {
 public:
  static inline Ref<ManagersController> instance;

  Ref<SceneObject> globalManagersTemplate;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  ENGINE_COMPONENT(ManagersController, Component, Fields(globalManagersTemplate));
};

}  // namespace Planes
