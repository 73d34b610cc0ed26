// Small pieces that the game's scenes wire up: a repeating timer, a trail behind a moving object,
// a relay for animation events, a frame-rate read-out, a collider's outline, a picker that never
// gives the same value twice in a row, the date of the app's server and lists of clothes to unlock.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Asset.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "games/spellnook/dressing/DressingTypes.h"
#include "ui/widgets/URandom.h"

namespace Spellnook {

// Raises its event at once and then every `_invokeDelay` seconds; when it starts by itself, it
// waits `_startDelay` real seconds first.
class RepetitiveDelayedEventInvoke : public Component {
 public:
  void InitializeRepetitiveInvoke();
  void StopRepetitiveInvoke();
  void InvokeEvent() { Event(); }

  engine::Event<> Event;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { StopRepetitiveInvoke(); }

  bool _invokeOnStart = false;
  float _startDelay = 0, _invokeDelay = 5;
  Tween _startInvokeTween, _invokeSequence;

  ENGINE_COMPONENT(RepetitiveDelayedEventInvoke, Component,
                   Fields(_invokeOnStart, (_startDelay, AtLeast(0)), (_invokeDelay, AtLeast(0.01f)),
                          Event),
                   Operations(InitializeRepetitiveInvoke, StopRepetitiveInvoke, InvokeEvent));
};

// Draws, in the line's own space, where the followed object has been: a point each
// `distIncrement`, at most `_maxPositions` when limited; at rest, the trail shrinks away from its
// old end.
class TrailRendererSpaceChanger : public Component {
 public:
  void Reset();
  void AddPoint(Vec3 point);
  // Keeps the newest points.
  void TruncatePositions(int newLength);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<SceneObject> objToFollow;
  Ref<LineRenderer> _myLine;
  float distIncrement = 0.1f;
  Vec3 _lastPosition{};
  int _cacheValue = 0;
  bool _limitTrailLength = false;
  int _maxPositions = 10;

  ENGINE_COMPONENT(TrailRendererSpaceChanger, Component,
                   Fields(objToFollow, _myLine, (distIncrement, AtLeast(0)), _limitTrailLength,
                          (_maxPositions, AtLeast(1))),
                   Operations(Reset));
};

// Passes an animation's event on to the scene.
class EmptyScriptWithInvoke : public Component {
 public:
  void InvokeAction() { onanimationcomplete(); }

  engine::Event<> onanimationcomplete;

 private:
  ENGINE_COMPONENT(EmptyScriptWithInvoke, Component, Fields(onanimationcomplete),
                   Operations(InvokeAction));
};

// The frames a second, read again every `delay` seconds, in black at the top of the screen.
class FPS : public Component {
 public:
  float Value() const { return _fps; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  float _fps = 0;
  Ref<Text> _text;
  double lastTime = 0;
  float delay = 0.2f;
  std::string _fpsString;

  ENGINE_COMPONENT(FPS, Component, Fields((delay, AtLeast(0))));
};

// Marks a collider's bounds for whoever lays out a scene; nothing shows in play.
class DrawColliderBounds : public Component {
 private:
  Ref<Collider> _collider;
  Color _gizmosColor{0, 1, 0, 1};
  bool _canShowGizmos = false, _isFilled = false;

  ENGINE_COMPONENT(DrawColliderBounds, Component,
                   Fields(_collider, _gizmosColor, _canShowGizmos, _isFilled));
};

// The date and time that the app's server gives in its replies.
class DateTimeLoader : public Component {
 public:
  using DateTime = std::chrono::sys_seconds;

  // The first one made.
  static inline Ref<DateTimeLoader> Instance;

  void RequestCurrentDateTime(Callback<bool> requestSuccessful);
  // For a scene's button: the answer shows only in the log.
  void RequestDate() {
    RequestCurrentDateTime({this, [](bool) {}});
  }
  DateTime CurrentDateTime() const { return _currentDateTime; }
  // Whole calendar days from the second date to the first; negative when the first is earlier.
  static int GetPassedDays(DateTime dateTime1, DateTime dateTime2);
  // The date of an HTTP reply's "date" header, "Sun, 06 Nov 1994 08:49:37 GMT".
  static std::optional<DateTime> ParseHttpDate(std::string_view text);

 private:
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
  Task<> RequestRoutine(Callback<bool> requestSuccessful);
  std::string Address() const;

  // A path on the app's server, or a whole address.
  std::string _webRequestPath = "/generate_204";
  int _timeout = 1;
  DateTime _currentDateTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};
  Task<> _requestCurrentDateTimeRoutine;

  ENGINE_COMPONENT(DateTimeLoader, Component, Fields(_webRequestPath, (_timeout, AtLeast(1))),
                   Operations(RequestDate));
};

// A named list of clothes that unlock together.
class ClothesUnlockSet : public ConfigAsset {
 public:
  const std::string& UnlockSequenceName() const { return _unlockSequenceName; }
  const std::vector<ClothName>& ClothNames() const { return _clothNames; }
  std::vector<std::string> GetClothes() const;

 private:
  std::string _unlockSequenceName;
  std::vector<ClothName> _clothNames;

  ENGINE_TYPE(ClothesUnlockSet, ConfigAsset, Fields(_unlockSequenceName, _clothNames));
};

namespace Common {

// The school's picker of the integers from `min` to `max` in rounds of random order: the app's
// own, except that `last` reads -1 until a value has been drawn.
class URandom : public ::URandom {
 public:
  URandom(int min, int max) : ::URandom(min, max, -1) {}
};

}  // namespace Common

}  // namespace Spellnook
