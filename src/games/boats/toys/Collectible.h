// A toy that may be collected: whether it sits on an island or on the boat, and whether it is heavy
// enough to sink. Loose toys at sea dip under the water when an island opens, out of its way.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace Boats {

class CollectibleObjectPosition : public Component {
 public:
  void SetOnIsland(bool value) { _isOnIsland = value; }
  void SetOnBoat(bool value) { _isOnBoat = value; }
  bool isDrownable() const { return _isDrownable; }
  bool isOnIsland() const { return _isOnIsland; }
  bool IsOnBoat() const { return _isOnBoat; }
  void OnIslandEnter();

  static constexpr float UnderIslandY = -2.2f, AboveSea = -1;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<Body> rigidBody2D;
  float _minMassToDrown = 1.5f;
  bool _isDrownable = false, _isOnIsland = false, _isOnBoat = false;
  float _spawnY_Offset = 5;

  ENGINE_COMPONENT(CollectibleObjectPosition, Component,
                   Fields(_minMassToDrown, _spawnY_Offset, _isOnIsland));
};

}  // namespace Boats
