// What keeps the voyage's backdrop going while the camera travels an endless route: clouds
// recycled ahead of the viewer that fade with day and night (`PoolingClouds`), a row of background
// tiles that leapfrog each other (`PoolingSew`), and the sea's answer to a tap, a wave and a splash
// (`OnWaterClick`).
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/water/SeaSurface.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/boats/sea/PiecesRow.h"
#include "games/boats/touch/TouchTargetDispatcher.h"
#include "games/vehicles/track/ObjectView.h"

namespace Boats {

class PoolingClouds : public Component {
 public:
  // Respawning on or off; with `isFading` the clouds fade to half alpha (on) or out and away
  // (off), without it they keep their look.
  void Active(bool value, bool isFading);
  bool IsGenerating() const { return _generating; }
  const std::vector<Ref<Vehicles::Reusable::ObjectView>>& Clouds() const { return _clouds; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Place(Vehicles::Reusable::ObjectView& cloud, float x);

  static constexpr float FadeSeconds = 2, DayAlpha = 0.5f;

  Ref<Vehicles::Reusable::ObjectView> cloudTemplate;
  int count = 5;
  Vec2 intervalMinMax{1, 2};
  float verticalOffsetMax = 1;
  Vec2 randomScaling{1, 1};
  float spawnOffset = 0.7f;
  std::vector<Ref<Vehicles::Reusable::ObjectView>> _clouds;
  std::vector<Tween> _tweeners;
  std::vector<Ref<SpriteRenderer>> _cloudSprites;
  Vec3 _defScale{1};
  float _cameraInitPosX = 0, _lastPositionX = 0, _delta = 0, _viewPos = 0;
  float _direction = 1;
  bool _generating = true;

  ENGINE_COMPONENT(PoolingClouds, Component,
                   Fields(cloudTemplate, (count, AtLeast(0)), intervalMinMax,
                          (verticalOffsetMax, AtLeast(0)), randomScaling, spawnOffset));
};

// The sea's background tiles: a row that recycles as the star strip does, each moved tile
// switched on again.
class PoolingSew : public PiecesRow {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  ENGINE_COMPONENT(PoolingSew, PiecesRow);
};

// A tap on the sea raises a wave where the finger was and splashes above the water line; a drag
// makes neither.
class OnWaterClick : public Component, public ITouchTarget {
 public:
  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override {}
  void TouchEnded(Vec2 position, int fingerId) override { _lastPoint = Vec3(position, 0); }
  void TouchCanceled(Vec2 position, int fingerId) override { _lastPoint = Vec3(position, 0); }
  void TouchClick(Vec2 position, int fingerId) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  static constexpr float WaveWidth = 1.5f, WaveVelocity = 1.2f;

  Ref<SeaSurface> water;
  Vec3 _lastPoint{0};
  float _yPosOffset = 0.5f, _particleSpeed = 5;
  int _touchId = -1;

  ENGINE_COMPONENT(OnWaterClick, Component, Fields(water, _yPosOffset, _particleSpeed));
};

}  // namespace Boats
