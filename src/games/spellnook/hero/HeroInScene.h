// Where the hero is after each switch of places: in the hall where the child last let it go, on
// its spot in the dressing room, out of sight elsewhere. On the first visit the entrance places it.
// Every app start puts it back on its home spot in the hall.
#pragma once

#include "engine/Engine.h"

namespace Spellnook {

class HeroInScene : public Component {
 public:
  static inline Ref<HeroInScene> Instance;

  void SetHeroInScene();
  void ResetHeroComponents();
  void HandleInStartScene();
  void HandleHeroInMenu();
  void HandleHeroInDressing();

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;

  Vec3 _inStartScenePosition{}, _inStartSceneScale{1, 1, 1};
  Vec3 _inMenuPosition{}, _inMenuScale{1, 1, 1};
  Vec3 _inDressingPosition{}, _inDressingScale{1, 1, 1};

  ENGINE_COMPONENT(HeroInScene, Component,
                   Fields(_inStartScenePosition, _inStartSceneScale, _inMenuPosition, _inMenuScale,
                          _inDressingPosition, _inDressingScale),
                   Operations(HandleInStartScene, HandleHeroInMenu, HandleHeroInDressing));
};

}  // namespace Spellnook
