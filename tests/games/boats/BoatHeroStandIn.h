// The boat's own hero in tests of the islands that hide it while their own hero plays.
#pragma once

#include "engine/Engine.h"
#include "games/boats/voyage/VoyageShared.h"

namespace Boats {

class BoatHeroStandIn : public Component, public HeroShared {
 public:
  Component& AsComponent() override { return *this; }
  void SetCanChangeActivityState(bool) override {}
  void SetUpColoring() override {}
  void ExitFromColoring() override {}
  void Jump(Vec3, float, float, Ref<SceneObject>, bool) override {}
  void SetOnBoatOrder(bool) override {}
  void SetAnimatorInt(const std::string&, int) override {}
  void SetAnimatorBool(const std::string&, bool) override {}

 private:
  void OnCreate() override { instance = this; }

  ENGINE_COMPONENT(BoatHeroStandIn, Component);
};

}  // namespace Boats
