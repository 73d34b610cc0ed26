// The finish port's trigger. When the boat sails in, the voyage leaves the child's hands: the
// boat moors, the hero jumps ashore with fireworks while the camera pans to it, the photo is taken
// and the garage loads again, the boat keeping its paint.
//
// From the boat's touch: 0 s the boat starts for its mooring; 5.5 s the hero jumps; 6.5 s its
// finish pose; 8.5 s the photo; 12.5 s the garage starts loading.
#pragma once

#include "engine/Engine.h"
#include "engine/curves/Curve.h"
#include "engine/physics/Contacts.h"
#include "games/boats/voyage/VoyageShared.h"

namespace Boats {

class StickerChest;

class Finish : public Component, public FinishShared, public TriggerHandler {
 public:
  static constexpr float HeroJumpDelay = 5.5f;
  static constexpr float PhotoDelay = 3;
  static constexpr float PhotoHold = 4;
  // Farther than this above or below its sailing height, the boat first comes down halfway.
  static constexpr float FarFromWater = 3;

  // A toy that drifts in can no longer be dragged; the boat starts the finish.
  void OnTriggerEnter(Collider& other) override;
  bool IsBoat(const Collider& other) const;
  void SetBoatOnFinish(BoatDragShared& boat);
  void MoveToFinishPoint(BoatDragShared& boat);
  void HeroJumpOut();
  void PlayHeroRandomAnimation();
  void GetPhoto();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Task<> PhotoRoutine();

  Ref<SceneObject> _boatPosition;
  Ref<SceneObject> _heroPosition;
  Ref<SceneObject> _cameraPosition;
  Curve _boatMoveCurve = Curve::Linear(0, 1);
  Event<> _onFinish;
  // The hero has jumped ashore: the fireworks.
  Event<> _onHeroJump;
  Ref<StickerChest> _chest;
  std::vector<Tween> _tweens;

  ENGINE_COMPONENT(Finish, Component,
                   Fields(_boatPosition, _heroPosition, _cameraPosition, _boatMoveCurve, _onFinish,
                          _onHeroJump, _chest),
                   Operations(HeroJumpOut, PlayHeroRandomAnimation, GetPhoto));
};

}  // namespace Boats
