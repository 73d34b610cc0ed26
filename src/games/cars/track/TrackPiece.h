// The pieces a race's track and its background are laid from.
#pragma once

#include "engine/Engine.h"

namespace Cars {

// A stretch of road of the track's one length. Of its environment variants and of its
// entertainment variants one each is kept at random when the race lays it; the rest go.
class TrackPiece : public Component {
 public:
  void Initialize(Callback<> onComplete);
  Task<> InitializeRoutine(Callback<> onComplete);
  // Raised just before the track switches the piece off, for what clings to it (a stuck mud
  // string).
  void CallOnDisabledScene() { OnDisabledScene(); }
  Event<> OnDisabledScene;

  std::vector<Ref<SceneObject>> environmentObjects;
  std::vector<Ref<SceneObject>> entertainmentObjects;

 private:
  static Task<> KeepOne(std::vector<Ref<SceneObject>>& variants);

  ENGINE_COMPONENT(TrackPiece, Component, Fields(environmentObjects, entertainmentObjects),
                   Operations(CallOnDisabledScene));
};

// A location's background: the race lays `onSceneCount` copies of it, `length` apart, at height
// `positionY`, under a sky of `botColor` to `topColor`.
class BackgroundPiece : public Component {
 public:
  float length = 40;
  int onSceneCount = 4;
  float positionY = 0;
  Color botColor = {0.87f, 0.95f, 1};
  Color topColor = {0.31f, 0.57f, 1};

 private:
  // Stands at its height in the world, wherever it was put.
  void OnFirstFrame() override;

  ENGINE_COMPONENT(BackgroundPiece, Component,
                   Fields(length, onSceneCount, positionY, botColor, topColor));
};

}  // namespace Cars
