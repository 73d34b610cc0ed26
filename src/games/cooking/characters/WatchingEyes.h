// The characters' eyes follow the dragged food. An invoker on the food asks its filters and then
// tells every pair of eyes, through `WatchingEyesChannel`, that watching begins, where the finger
// is, and that watching ends.
#pragma once

#include "core/signals/Bus.h"
#include "games/cooking/stack/Stack.h"
#include "kit/Config.h"
#include "kit/filters/Filters.h"
#include "kit/transform/WatchingEyes.h"

namespace Cooking {

struct WatchingEyesChannel : BaseChannel {
  struct OnEnableWatch : ASignal<> {};
  struct OnWatch : ASignal<Vec2> {};
  struct OnDisableWatch : ASignal<> {};
};
static_assert(VezodOdod::SimpleIoC::Modules::Signals::Bus::Declare<
              WatchingEyesChannel, WatchingEyesChannel::OnEnableWatch, WatchingEyesChannel::OnWatch,
              WatchingEyesChannel::OnDisableWatch>());

class WatchingEyesData : public ConfigAsset {
 public:
  // The share of the way to the target that the pupils go a second (at most all of it a frame).
  float Speed() const { return _speed; }
  // The ellipse's half axis across, before the eyes' scale.
  float SemiMajorAxisDistance() const { return _semiMajorAxisDistance; }
  float Eccentricity() const { return _eccentricity; }
  // Seconds of the fade when watching begins or ends.
  float Duration() const { return _duration; }

 private:
  float _speed = 10, _semiMajorAxisDistance = 0.275f, _eccentricity = 0, _duration = 0.5f;

  ENGINE_TYPE(WatchingEyesData, ConfigAsset,
              Fields(_speed, _semiMajorAxisDistance, (_eccentricity, AtLeast(0)),
                     (_duration, AtLeast(0))));
};

class WatchingEyes : public kit::WatchingEyesCore, public kit::IResettableBehaviour {
 public:
  static constexpr float MaxConstraintWeight = 1, MinConstraintWeight = 0;

  void EnableWatch();
  void DisableWatch();
  void Watch(Vec2 position);
  // Fades stop where they are, weights go to 0; the constraints stay on or off.
  void ResetToDefault() override;

  float SemiMajorAxis() const { return _semiMajorAxisDistance; }
  float SemiMinorAxis() const { return _semiMinorAxisDistance; }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnSignalEnable();
  void OnSignalDisable();
  float FadeSeconds() const { return _data ? _data->Duration() : WeightSeconds; }

  bool _useSignalsForEnable = false;
  kit::Config<WatchingEyesData> _data;
  float _semiMajorAxisDistance = 0, _semiMinorAxisDistance = 0;

  ENGINE_COMPONENT(WatchingEyes, kit::WatchingEyesCore, Fields(_useSignalsForEnable, _data),
                   Operations(EnableWatch, DisableWatch, Watch, ResetToDefault));
};

// On the food: passes its drag on to the eyes when every filter permits.
class WatchingEyesInvoker : public Component {
 public:
  void TryEnableWatch();
  void TryWatch(Vec2 position);
  void TryDisableWatch();

 private:
  bool Permitted() const { return kit::AllPermit(_filters); }

  std::vector<Ref<kit::IFilterBehaviour>> _filters;

  ENGINE_COMPONENT(WatchingEyesInvoker, Component, Fields(_filters),
                   Operations(TryEnableWatch, TryWatch, TryDisableWatch));
};

// Lets a pair of eyes that ignores the channel's enabling watch only while its state allows.
class WatchingEyesStates : public Component {
 public:
  void SetWatchStateTrue() { _watchState = true; }
  void SetWatchStateFalse();
  void UpdateState();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnEnableWatch();
  void OnDisableWatch();

  Ref<WatchingEyes> _watchingEyes;
  bool _watchState = false;
  bool _currentState = false;

  ENGINE_COMPONENT(WatchingEyesStates, Component, Fields(_watchingEyes, _watchState),
                   Operations(SetWatchStateTrue, SetWatchStateFalse, UpdateState));
};

// Permits while the stack holds at least one piece.
class ObjectStackFilter : public Component, public kit::IFilterBehaviour {
 public:
  bool IsPermitted() override;

 private:
  Ref<IConfigurableObjectsStack<Piece>> _objectStack;

  ENGINE_COMPONENT(ObjectStackFilter, Component, Fields(_objectStack));
};

}  // namespace Cooking
