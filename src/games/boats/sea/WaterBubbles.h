// Wake bubbles: each boat's spawner lets bubbles rise from its area below the sea while the boat
// moves; a bubble rises to just under the surface, rides the waves there and fades away. All
// spawners share one pool of at most 1001 bubbles under the scene object "Bubbles".
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/water/SeaSurface.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Boats {

class WaterBubble : public Component {
 public:
  Ref<SeaSurface> water;
  float startScale = 0.3f;

  bool IsUp() const { return _isUpped; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void FadeOut();

  // Below the surface line, in units; the rise in units a second; the grow and fade in seconds.
  static constexpr float _offset = -0.05f, _upForce = 5, _inDuration = 0.5f, _outDuration = 3;
  static constexpr float OutDelay = 0.2f;

  Ref<SceneObject> _transform;
  Ref<SpriteRenderer> _spriteRenderer;
  bool _isUpped = false, _isOut = false;
  float _peak = 0;

  ENGINE_COMPONENT(WaterBubble, Component, Fields(startScale));
};

class PoolingWaterBubbles : public Component {
 public:
  static constexpr int MaxCount = 1000;

  // Takes the voyage's sea and starts spawning; the boat calls it too when it is reset.
  void InitializeBubbles();
  // A scene is loading: no bubbles until the next voyage.
  void DisablePooling() { _canPool = false; }

  static const std::vector<Ref<WaterBubble>>& Pool() { return _bubbles; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  void Spawn();

  Ref<SeaSurface> water;
  Ref<WaterBubble> bubbleTemplate;
  Vec2 rectangle{1, 1};
  int frequency = 50;
  int bubbleSpawnRate = 1;
  bool sleeping = true;
  float minDistance = 0.02f;
  float _interval = 0.02f, _elapsed = 0, _posZ = 0;
  Vec3 _lastPosition{0};
  bool _canPool = false;

  static inline std::vector<Ref<WaterBubble>> _bubbles;
  static inline Ref<SceneObject> _parent;

  ENGINE_COMPONENT(PoolingWaterBubbles, Component,
                   Fields(bubbleTemplate, rectangle, (frequency, AtLeast(1)),
                          (bubbleSpawnRate, AtLeast(0)), sleeping, (minDistance, AtLeast(0))),
                   Operations(InitializeBubbles));
};

}  // namespace Boats
