// The flight scene's controller: it places the start hangar on the first frame, the landing
// hangar when the plane touches down, offers the free stickers, and leads back to the row of
// planes.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Planes {

class PlaneBehaviour;

// What the scene controller asks of the hangars' keeper.
class IHangarPlacer {
 public:
  virtual ~IHangarPlacer() = default;
  // The current world block's hangar, at x (its ground raised by `heightOffset`), shown after
  // `delay` seconds.
  virtual Ref<SceneObject> PlaceHangarAt(float x, float heightOffset, float delay) = 0;
  // The same, 40 units ahead of the plane the way it faces.
  virtual Ref<SceneObject> PlaceHangarFor(PlaneBehaviour& plane, float heightOffset,
                                          float delay) = 0;
};

class PlaneGameSession : public Component {
 public:
  static inline Ref<PlaneGameSession> instance;

  Ref<SceneObject> GetCurrentHangar() const { return _currentHangar; }
  // Fewer than three earned and this flight one of the sticker flights.
  static bool CanGiveFreeSticker();
  // The template of the sticker just earned: the caller raises the earned count first.
  Ref<SceneObject> GetFreeSticker() const;
  void GoVehicleSelectionScene();
  void OnPlaneFlightStatusChanged();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<IHangarPlacer> _hangarManager;
  float _hangarActivationDelay = 7.5f;
  std::vector<Ref<SceneObject>> _freeStickers;
  Ref<PlaneBehaviour> _plane;
  Ref<SceneObject> _currentHangar;

  ENGINE_COMPONENT(PlaneGameSession, Component,
                   Fields(_hangarManager, (_hangarActivationDelay, AtLeast(0)), _freeStickers),
                   Operations(GoVehicleSelectionScene));
};

}  // namespace Planes
