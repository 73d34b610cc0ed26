// The balloons that end a picture. The kit's spawner takes them from its pool and its placement
// component puts them in rows across the screen's width; each bursts after a few seconds, or at a
// tap, and goes back to the pool.
#pragma once

#include <optional>

#include "engine/physics/Body.h"
#include "kit/actions/Actions.h"
#include "kit/transform/Placement.h"
#include "kit/utils/Randomizers.h"

namespace Coloring {

// Spreads items from the left of the screen to the right, at its own height, in rows of at most
// `maxRowItemCount`, with gaps of `itemsOffset` to `itemsOffset` times the multiplier. `Init` takes
// the screen's edges, which both offsets move to the right.
class SequentialByScreenWidthPositionsConfigurator : public kit::PositionConfigurator {
 public:
  void Init();
  void ConfigurePosition(Ref<SceneObject> item) override;
  // Starts the next placement at the left edge. `Init` must come again before it.
  void Dispose() override;

  float GetNewPosition();

 private:
  static constexpr int StartPositionCount = 1;
  static constexpr float Largest = std::numeric_limits<float>::max();

  float _leftOffset = 0, _rightOffset = 0, _itemsOffset = 1;
  float _itemsOffsetRangeMultiplier = 2;
  int _maxRowItemCount = 4;
  int _currentItemCount = 0;
  float _minX = -Largest, _maxX = Largest, _lastPosition = Largest;

  ENGINE_COMPONENT(SequentialByScreenWidthPositionsConfigurator, kit::PositionConfigurator,
                   Fields(_leftOffset, _rightOffset, (_itemsOffset, AtLeast(0)),
                          (_itemsOffsetRangeMultiplier, AtLeast(1)),
                          (_maxRowItemCount, AtLeast(1))),
                   Operations(Init));
};

// Raises `explosion` after as many whole seconds of game time as its randomizer says. Each call
// waits on its own; disabling it calls off every wait.
class BalloonExploder : public Component {
 public:
  void DelayExplosion();

 private:
  void OnDisable() override;
  Task<> ExplodeLater(CancellationToken token);

  Ref<kit::IRandomizer> _randomizer;
  Event<> _explosion;
  std::optional<CancellationSource> _cancelTokenSource;

  ENGINE_COMPONENT(BalloonExploder, Component, Fields(_randomizer, _explosion),
                   Operations(DelayExplosion));
};

class PoolFloatNumbersData : public ConfigAsset {
 public:
  const std::vector<float>& FloatsArray() const { return _floatsArray; }

 private:
  std::vector<float> _floatsArray;

  ENGINE_TYPE(PoolFloatNumbersData, ConfigAsset, Fields(_floatsArray));
};

// Raises one of the pool's numbers, from `StartArrayNumber` on, picked at random.
class RandomFloatNumbersDispatcher : public Component {
 public:
  void SetRandomNumber();

 private:
  kit::Config<PoolFloatNumbersData> _pool;
  int StartArrayNumber = 0;
  Event<float> _randomInvoked;

  ENGINE_COMPONENT(RandomFloatNumbersDispatcher, Component,
                   Fields(_pool, (StartArrayNumber, AtLeast(0)), _randomInvoked),
                   Operations(SetRandomNumber));
};

// Raises the randomizer's next index.
class RandomIndexDispatcher : public Component, public kit::IAction {
 public:
  void DoAction() override { _randomInvoked(_randomizer->GetIndex()); }

 private:
  Ref<kit::IRandomizer> _randomizer;
  Event<int> _randomInvoked;

  ENGINE_COMPONENT(RandomIndexDispatcher, Component, Fields(_randomizer, _randomInvoked),
                   Operations(DoAction));
};

// Stills a body that is used again, so that it does not keep the speed it had.
class RigidbodyReset : public Component {
 public:
  void ResetRigid();

 private:
  Ref<Body> _rigidbody2D;

  ENGINE_COMPONENT(RigidbodyReset, Component, Fields(_rigidbody2D), Operations(ResetRigid));
};

// How one balloon looks: the colour of its skin, by an index into `colors`, and its size.
class BalloonSkin : public Component {
 public:
  void SetColorByIndex(int index);
  void SetSize(float size) { Object().SetLocalScale({size, size, 1}); }

 private:
  Ref<SpriteRenderer> _skin;
  std::vector<Color> _colors;

  ENGINE_COMPONENT(BalloonSkin, Component, Fields(_skin, _colors),
                   Operations(SetColorByIndex, SetSize));
};

}  // namespace Coloring
